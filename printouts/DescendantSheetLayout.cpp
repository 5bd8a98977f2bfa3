/*
 * Lays out one person per item: the name line, the chosen data lines, then a line for each spouse
 * found. StartPage works out the columns that ProduceItem writes in. When a page is full
 * ProduceItem returns false, and on its next run for the same person it goes through all lines
 * again while NextLine passes over those already printed, so both runs must ask for the same lines
 * in the same order.
 */
#include "printouts/DescendantSheetLayout.h"

#include <algorithm>
#include <array>
#include <optional>

#include "printouts/ListPrintout.h"
#include "printouts/PersonData.h"

namespace talvikko {
namespace {

constexpr std::string_view kLabelMeasure = "ABCDEFGHIJ";
constexpr std::string_view kDateMeasure = "12 MAR 1993    ";
constexpr std::string_view kGenerationMark = "*";
constexpr std::string_view kContinuationMark = ".";
// The indentation columns T0 to T20; deeper generations stand at T20.
constexpr int kDeepest = 20;

class DescendantSheetLayout final : public ListLayout {
 protected:
  void StartPage(ListPrintout& p, int page) override {
    if (!labels_) labels_.emplace(p.context().settings);
    // Worked out anew for each page, since the widths depend on the page's device context.
    t_[0] = p.MmX(15);
    const int step = p.TextWidth("AB");
    for (int j = 1; j <= kDeepest; ++j) t_[j] = t_[j - 1] + step;
    labelWidth_ = p.TextWidth(kLabelMeasure);
    dateWidth_ = p.TextWidth(kDateMeasure);
    labelGap_ = p.MmWidth(5);
    p.DrawPageHeader(page);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    // Nobody to print counts as done.
    if (!person) return true;
    const PrintContext& c = p.context();
    // Generation 2 gets marks at T0 and T1 and the name at T2; generation 25 is drawn as 20.
    const int g = std::clamp<int>(person->generation(), 0, kDeepest);
    const int l = t_[g] + labelGap_;
    const int v = l + labelWidth_;
    const int place = v + dateWidth_;
    if (!p.NextLine()) return false;
    for (int j = 0; j < g; ++j) p.WriteText(t_[j], kGenerationMark);
    p.WriteItem(t_[g], *person, display_item::kName, TextStyle::Bold);
    for (const DataLine& line : ChosenDataLines(*person, c, *labels_)) {
      if (!ContinuationLine(p, g)) return false;
      WriteDataLine(p, line, TextStyle::Normal, l, v, place);
    }
    if (!c.DataFlag(kMarriagesFlag) || !c.db) return true;
    for (int m = 1; m <= person->marriageCount(); ++m) {
      const Family* family = FamilyOf(*c.db, person->Marriage(m));
      const Person* spouse = family ? SpouseIn(*c.db, *family, *person) : nullptr;
      // A family or spouse that is not found takes no line.
      if (!spouse) continue;
      if (!ContinuationLine(p, g)) return false;
      p.WriteText(l, labels_->spouse);
      p.WriteItem(v, *spouse, display_item::kName);
    }
    return true;
  }

 private:
  // A further line of a person of generation g: "." at T0 to Tg.
  bool ContinuationLine(ListPrintout& p, int g) {
    if (!p.NextLine()) return false;
    for (int j = 0; j <= g; ++j) p.WriteText(t_[j], kContinuationMark);
    return true;
  }

  std::optional<PersonLabels> labels_;
  std::array<int, kDeepest + 1> t_{};
  int labelGap_ = 0, labelWidth_ = 0, dateWidth_ = 0;
};

}  // namespace

std::unique_ptr<PageLayout> MakeDescendantSheetLayout() { return std::make_unique<DescendantSheetLayout>(); }

}  // namespace talvikko
