/*
 * Writes each listed person as a bold name, the chosen data lines under it and, when the marriage
 * flag is set, the spouses. StartPage fixes the labels and the column positions, which ProduceItem
 * and ProduceMarriages then read, so it has to run before them. Both move down with NextLine and
 * return false when a line they need is refused.
 */
#include "printouts/PersonListLayout.h"

#include <optional>

#include "printouts/ListPrintout.h"
#include "printouts/PersonData.h"

namespace talvikko {
namespace {

// The columns: the name, the labels, the values, the places, the divorce.
constexpr std::string_view kLabelMeasure = "ABCDEFGHIJ";
// The trailing blanks are measured too and form the gap before the next column.
constexpr std::string_view kDateMeasure = "12 MAR 1993    ";

class PersonListLayout final : public ListLayout {
 public:
  PersonListLayout() = default;

 protected:
  void StartPage(ListPrintout& p, int page) override {
    if (!labels_) labels_.emplace(p.context().settings);
    n_ = p.MmX(15);
    l_ = n_ + p.MmWidth(5);
    v_ = l_ + p.TextWidth(kLabelMeasure);
    p_ = v_ + p.TextWidth(kDateMeasure);
    // The divorce date stands one date width right of the places, because its label is written in
    // the place column.
    d_ = p_ + p.TextWidth(kDateMeasure);
    p.DrawPageHeader(page);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    if (!person) return true;
    const PrintContext& c = p.context();
    const PersonLabels& labels = *labels_;
    p.NextLine();  // the empty line before each person; a full page shows in the next line
    if (!p.NextLine()) return false;
    p.WriteItem(n_, *person, display_item::kName, TextStyle::Bold);
    for (const DataLine& line : ChosenDataLines(*person, c, labels)) {
      if (!p.NextLine()) return false;
      WriteDataLine(p, line, TextStyle::Bold, l_, v_, p_);
    }
    if (c.DataFlag(kMarriagesFlag) && c.db) return ProduceMarriages(p, *person, *c.db);
    return true;
  }

 private:
  bool ProduceMarriages(ListPrintout& p, const Person& person, const Database& db) {
    const PersonLabels& labels = *labels_;
    for (int m = 1; m <= person.marriageCount(); ++m) {
      const Family* family = FamilyOf(db, person.Marriage(m));
      const Person* spouse = family ? SpouseIn(db, *family, person) : nullptr;
      // A marriage whose family or spouse cannot be found takes up no line.
      if (!spouse) continue;
      if (!p.NextLine()) return false;
      p.WriteText(l_, labels.spouse, TextStyle::Bold);
      p.WriteItem(v_, *spouse, display_item::kName);
      if (!family->marriage().date().empty()) {
        if (!p.NextLine()) return false;
        p.WriteText(l_, labels.married, TextStyle::Bold);
        p.WriteText(v_, family->marriage().date());
      }
      // No NextLine here: the divorce goes beside the marriage date, or beside the spouse's name
      // when that date is empty.
      if (!family->divorceDate().empty()) {
        p.WriteText(p_, labels.divorced, TextStyle::Bold);
        p.WriteText(d_, family->divorceDate());
      }
    }
    return true;
  }

  std::optional<PersonLabels> labels_;
  int n_ = 0, l_ = 0, v_ = 0, p_ = 0, d_ = 0;
};

}  // namespace

std::unique_ptr<PageLayout> MakePersonListLayout() { return std::make_unique<PersonListLayout>(); }

}  // namespace talvikko
