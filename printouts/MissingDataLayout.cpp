#include "printouts/MissingDataLayout.h"

#include <array>
#include <string>

#include "printouts/ListPrintout.h"
#include "printouts/PersonData.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

namespace item = display_item;

// The data in the order they are tested; the n-th (from 1) has code text kMissingDataCodes +
// n - 1 and stands in column Kn. Birth and burial share their codes and differ by column.
constexpr std::array<int, 16> kTested = {
    item::kBirthDate,  item::kBirthPlace, item::kChristeningDate, item::kChristeningPlace,
    item::kDeathDate,  item::kDeathPlace, item::kBurialDate,      item::kBurialPlace,
    item::kAddress,    item::kNotes,      item::kMaidenName,      item::kOccupation,
    item::kReference,  item::kFreeField1, item::kFreeField2,      item::kFreeField3,
};
constexpr int kColumns = 20;  // K1 to K20 after K0
constexpr int kLegendLines = 8;
constexpr int kLegendLeft = 3, kLegendRight = 11;  // the columns of the legend's two entries

class MissingDataLayout final : public ListLayout {
 protected:
  void StartPage(ListPrintout& p, int page) override {
    k_[0] = p.MmX(15);
    k_[1] = k_[0] + p.MmWidth(5);
    const int step = p.TextWidth("ABCD");
    for (int j = 2; j <= kColumns; ++j) k_[j] = k_[j - 1] + step;
    p.DrawPageHeader(page);
    if (page != 1) return;
    // The legend stands outside the page-break rule: it is neither counted nor tested.
    p.SetOnPage(true);
    for (int line = 0; line < kLegendLines; ++line) {
      p.AdvanceLine();
      p.WriteText(k_[kLegendLeft], LoadText(text_id::kMissingDataLegend + 2 * line));
      p.WriteText(k_[kLegendRight], LoadText(text_id::kMissingDataLegend + 2 * line + 1));
    }
    p.SetOnPage(false);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    if (!person) return true;
    p.NextLine();  // the empty line before each person; a full page shows in the next line
    if (!p.NextLine()) return false;
    p.WriteItem(k_[0], *person, item::kName, TextStyle::Bold);
    if (!p.NextLine()) return false;
    for (std::size_t n = 0; n < kTested.size(); ++n) {
      if (!HasItem(*person, kTested[n]))
        p.WriteText(k_[n + 1], LoadText(text_id::kMissingDataCodes + static_cast<int>(n)));
    }
    return true;
  }

 private:
  std::array<int, kColumns + 1> k_{};
};

}  // namespace

std::unique_ptr<PageLayout> MakeMissingDataLayout() { return std::make_unique<MissingDataLayout>(); }

}  // namespace talvikko
