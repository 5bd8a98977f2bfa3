/*
 * Prints one person per item as a form to complete by hand. StartPage measures the columns the
 * rest draws by, so it must run before ProduceItem. Stored data are written as text, and a missing
 * datum gets a rule in the same place. A failed NextLine ends the item early with false, up
 * through the helpers.
 */
#include "printouts/WorksheetLayout.h"

#include <optional>

#include "printouts/SheetParts.h"

namespace talvikko {
namespace {

constexpr double kWorksheetSpacing = 1.5;
constexpr int kAddressBlanks = 6;

class WorksheetLayout final : public SheetLayout {
 protected:
  void StartPage(ListPrintout& p, int) override {
    // Made once, on the first page, because the settings come from the printout's context; later
    // pages keep the same labels.
    if (!labels_) labels_.emplace(p.context().settings);
    p.SetLineSpacing(kWorksheetSpacing);
    columns_ = MeasureSheetColumns(p);
    // Blanks stop 5 mm short of the column edge c.r.
    e_ = columns_.r - p.MmWidth(5);
    g_ = p.MmWidth(4);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    if (!person) return true;
    const SheetColumns& c = columns_;
    const PersonLabels& labels = *labels_;
    OpenSheet(p, c, *person);
    if (!p.NextLine() || !p.NextLine()) return false;
    p.WriteText(c.l, labels.sex, TextStyle::Bold);
    // The sex is not tested with HasItem as the other data are, so the printout type decides
    // whether a short blank replaces it.
    if (p.context().printoutType == printout_type::kBlankWorksheets) {
      p.DrawRule(c.v, c.v + g_);
    } else {
      p.WriteText(c.v, labels.SexText(*person));
    }
    for (std::size_t e = 0; e < kEventData.size(); ++e) {
      if (!p.NextLine()) return false;
      p.WriteText(c.l, labels.events[e], TextStyle::Bold);
      // The date's blank ends g_ (4 mm) before the place column, so that two missing data show as
      // two separate rules.
      ItemOrBlank(p, *person, kEventData[e].date, c.v, c.p - g_);
      ItemOrBlank(p, *person, kEventData[e].place, c.p, e_);
    }
    for (std::size_t o = 0; o < kOtherData.size(); ++o) {
      if (!p.NextLine()) return false;
      p.WriteText(c.l, labels.others[o], TextStyle::Bold);
      ItemOrBlank(p, *person, kOtherData[o].item, c.v, e_);
    }
    if (!WriteAddress(p, *person)) return false;
    const Database* db = p.context().db;
    if (!WriteParents(p, *person, db)) return false;
    if (db && !WriteFamilies(p, columns_, *labels_, *db, *person, false)) return false;
    if (!p.NextLine()) return false;
    p.WriteText(c.l, labels.notes, TextStyle::Bold);
    // Stepping after each line leaves a fresh line for the first blank below; without any note
    // lines that blank stands beside the label.
    for (const std::string_view line : TextLines(ItemView(*person, display_item::kNotes))) {
      p.WriteText(c.v, line);
      if (!p.NextLine()) return false;
    }
    // Blanks down to the bottom of the page: the full page ends the sheet.
    do {
      p.DrawRule(c.v, e_);
    } while (p.NextLine());
    return true;
  }

 private:
  void ItemOrBlank(ListPrintout& p, const Person& person, int item, int x, int blankEnd) {
    if (HasItem(person, item)) {
      p.WriteItem(x, person, item);
    } else {
      p.DrawRule(x, blankEnd);
    }
  }

  // The address lines, or six blanks, each followed by a line; the first beside the label.
  bool WriteAddress(ListPrintout& p, const Person& person) {
    const SheetColumns& c = columns_;
    if (HasItem(person, display_item::kAddress))
      return WriteTextLines(p, c, labels_->address, ItemView(person, display_item::kAddress));
    if (!p.NextLine()) return false;
    p.WriteText(c.l, labels_->address, TextStyle::Bold);
    // One step before the loop and one after each blank make seven in all, so the parents start on
    // a fresh line.
    for (int i = 0; i < kAddressBlanks; ++i) {
      p.DrawRule(c.v, e_);
      if (!p.NextLine()) return false;
    }
    return true;
  }

  // Father on the line the address reached, then mother; a blank for each that is not known.
  bool WriteParents(ListPrintout& p, const Person& person, const Database* db) {
    // Without a database parents stays null, so *db below is reached only when db is set, and both
    // names become blanks.
    const Family* parents = db ? FamilyOf(*db, person.parentFamily()) : nullptr;
    const Person* father = parents ? PersonOf(*db, parents->husband()) : nullptr;
    const Person* mother = parents ? PersonOf(*db, parents->wife()) : nullptr;
    NameOrBlank(p, labels_->father, father);
    if (!p.NextLine()) return false;
    NameOrBlank(p, labels_->mother, mother);
    return true;
  }

  void NameOrBlank(ListPrintout& p, const std::string& label, const Person* person) {
    p.WriteText(columns_.l, label, TextStyle::Bold);
    if (person) {
      p.WriteItem(columns_.v, *person, display_item::kName, TextStyle::Bold);
    } else {
      p.DrawRule(columns_.v, e_);
    }
  }

  std::optional<PersonLabels> labels_;
  SheetColumns columns_;
  int e_ = 0, g_ = 0;
};

}  // namespace

std::unique_ptr<PageLayout> MakeWorksheetLayout() { return std::make_unique<WorksheetLayout>(); }

}  // namespace talvikko
