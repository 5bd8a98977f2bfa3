/*
 * Fills a sheet from top to bottom, moving down with NextLine and writing labels and values at the
 * measured columns. StartPage prepares labels_ and columns_, which ProduceItem and the helpers
 * read, so it must come first. A step that gets no further line returns false, and ProduceItem
 * passes that on at once instead of writing the remaining sections.
 */
#include "printouts/PersonSheetLayout.h"

#include <optional>

#include "printouts/SheetParts.h"

namespace talvikko {
namespace {

class PersonSheetLayout final : public SheetLayout {
 protected:
  void StartPage(ListPrintout& p, int) override {
    if (!labels_) labels_.emplace(p.context().settings);
    columns_ = MeasureSheetColumns(p);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    if (!person) return true;
    const SheetColumns& c = columns_;
    const PersonLabels& labels = *labels_;
    OpenSheet(p, c, *person);
    // Of the two steps the first leaves an empty line, the second gives the line for the sex.
    if (!p.NextLine() || !p.NextLine()) return false;
    p.WriteText(c.l, labels.sex, TextStyle::Bold);
    p.WriteText(c.v, labels.SexText(*person));
    if (!p.NextLine()) return false;
    for (std::size_t e = 0; e < kEventData.size(); ++e) {
      const EventData& event = kEventData[e];
      // Either a date or a place is enough for a line. The index e also picks the label, so
      // labels.events has to keep the order of kEventData.
      if (!HasItem(*person, event.date) && !HasItem(*person, event.place)) continue;
      if (!p.NextLine()) return false;
      p.WriteText(c.l, labels.events[e], TextStyle::Bold);
      p.WriteItem(c.v, *person, event.date);
      p.WriteItem(c.p, *person, event.place);
    }
    if (!p.NextLine()) return false;
    for (std::size_t o = 0; o < kOtherData.size(); ++o) {
      if (!HasItem(*person, kOtherData[o].item)) continue;
      if (!p.NextLine()) return false;
      p.WriteText(c.l, labels.others[o], TextStyle::Bold);
      p.WriteItem(c.v, *person, kOtherData[o].item);
      // This step leaves an empty line after each entry, unlike the events, which follow each
      // other directly.
      if (!p.NextLine()) return false;
    }
    for (const auto& [label, item] : {std::pair{&labels.address, display_item::kAddress},
                                      std::pair{&labels.notes, display_item::kNotes}}) {
      // An item without content is passed over; only a failed write ends the sheet here.
      if (HasItem(*person, item) && !WriteTextLines(p, c, *label, ItemView(*person, item))) return false;
    }
    const Database* db = p.context().db;
    if (!db) return true;
    return WriteParents(p, *person, *db) && WriteAdoptiveParents(p, *person, *db) && WriteFamilies(p, columns_, *labels_, *db, *person, true);
  }

 private:
  // Father and mother, each in bold beside the label, when the family of birth exists.
  bool WriteParents(ListPrintout& p, const Person& person, const Database& db) {
    const Family* parents = FamilyOf(db, person.parentFamily());
    if (!parents) return true;
    for (const auto& [label, number] : {std::pair{&labels_->father, parents->husband()},
                                        std::pair{&labels_->mother, parents->wife()}}) {
      if (!p.NextLine()) return false;
      p.WriteText(columns_.l, *label, TextStyle::Bold);
      // A parent without a record keeps the label with nothing beside it.
      if (const Person* parent = PersonOf(db, number)) p.WriteItem(columns_.v, *parent, display_item::kName, TextStyle::Bold);
    }
    return p.NextLine();
  }

  bool WriteAdoptiveParents(ListPrintout& p, const Person& person, const Database& db) {
    bool any = false;
    for (const auto& [label, number] : {std::pair{&labels_->adoptiveFather, person.adoptiveFatherNumber()},
                                        std::pair{&labels_->adoptiveMother, person.adoptiveMotherNumber()}}) {
      const Person* parent = PersonOf(db, number);
      // Unlike the birth parents, an adoptive parent who is not found gets no label either.
      if (!parent) continue;
      any = true;
      if (!p.NextLine()) return false;
      p.WriteText(columns_.l, *label, TextStyle::Bold);
      p.WriteItem(columns_.v, *parent, display_item::kName, TextStyle::Bold);
    }
    // The closing empty line is asked for only if a parent was written, so a person without
    // adoptive parents leaves no gap.
    return !any || p.NextLine();
  }

  std::optional<PersonLabels> labels_;
  SheetColumns columns_;
};

}  // namespace

std::unique_ptr<PageLayout> MakePersonSheetLayout() { return std::make_unique<PersonSheetLayout>(); }

}  // namespace talvikko
