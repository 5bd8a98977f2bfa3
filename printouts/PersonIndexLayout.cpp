#include "printouts/PersonIndexLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/Person.h"
#include "printouts/ListPrintout.h"
#include "printouts/PersonData.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

// The name column is as wide as the first 40 characters of this text (Windows ANSI letters).
constexpr std::string_view kNameMeasure = "Abcde Fghijkl Mnopqrst Tuvwxyz\xE6\xF8\xE5 Abcdeefghij Klmno";
constexpr std::size_t kNameMeasureLength = 40;
constexpr std::string_view kNumberMeasure = "1234 ";
constexpr std::string_view kAbsent = " .";

// Columns U1 to U50: the number, the name, the father, the mother, six spouses and the
// children from U11 on.
constexpr int kLastColumn = 50;
constexpr int kNumber = 1, kName = 2, kFather = 3, kMother = 4, kFirstSpouse = 5, kFirstChild = 11;
constexpr int kSpouses = 6;

std::string Number(int number) { return std::to_string(number); }

class PersonIndexLayout final : public ListLayout {
 protected:
  void StartPage(ListPrintout& p, int page) override {
    u_[kNumber] = p.MmX(15);
    const int numberWidth = p.TextWidth(kNumberMeasure);
    u_[kName] = u_[kNumber] + numberWidth;
    u_[kFather] = u_[kName] + p.TextWidth(kNameMeasure.substr(0, kNameMeasureLength));
    for (int j = kFather + 1; j <= kLastColumn; ++j) u_[j] = u_[j - 1] + numberWidth;
    p.DrawPageHeader(page);
    // The headings stand outside the page-break rule, on every page.
    p.SetOnPage(true);
    p.AdvanceLine();
    constexpr std::array<int, 6> kHeadingColumns = {kNumber, kName, kFather, kMother, kFirstSpouse, kFirstChild};
    // A bold heading can be wider than its column of numbers ("Moth." in most fonts): the
    // next one then starts a blank after it instead of running into it.
    const int blank = p.TextWidth(" ");
    int reached = 0;
    for (std::size_t h = 0; h < kHeadingColumns.size(); ++h) {
      const std::string heading = LoadText(text_id::kIndexHeadings + static_cast<int>(h));
      const int column = u_[kHeadingColumns[h]];
      const int x = reached > column ? reached + blank : column;
      p.WriteText(x, heading, TextStyle::Bold);
      reached = x + p.TextWidth(heading, PrintFont::Bold);
    }
    p.SetOnPage(false);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const Person* person = PrintedPerson(p, item);
    if (!person) return true;
    if (!p.NextLine()) return false;
    p.WriteText(u_[kNumber], Number(person->number()));
    p.WriteItem(u_[kName], *person, display_item::kName);
    const Database* db = p.context().db;
    if (!db) return true;
    if (const Family* parents = FamilyOf(*db, person->parentFamily())) {
      p.WriteText(u_[kFather], parents->husband() != 0 ? Number(parents->husband()) : kAbsent);
      p.WriteText(u_[kMother], parents->wife() != 0 ? Number(parents->wife()) : kAbsent);
    }
    int g = 0;
    int k = kFirstChild;
    for (int m = 1; m <= person->marriageCount() && g < kSpouses; ++m) {
      const Family* family = FamilyOf(*db, person->Marriage(m));
      if (!family) continue;
      ++g;
      if (const Person* spouse = SpouseIn(*db, *family, *person))
        p.WriteText(u_[kFirstSpouse + g - 1], Number(spouse->number()));
      for (int c = 1; c <= family->childCount(); ++c, ++k) {
        // The file has no right end: every child is written there. On paper a number that the
        // line's end would cut is left out, as it would read as another person's number.
        const std::string child = Number(family->Child(c));
        if (p.FileMode() || (k <= kLastColumn && u_[k] + p.TextWidth(child) <= p.lineRect().right)) {
          p.WriteText(u_[std::min(k, kLastColumn)], child);
        } else {
          p.SetChildrenWarning();
        }
      }
    }
    for (++g; g <= kSpouses; ++g) p.WriteText(u_[kFirstSpouse + g - 1], kAbsent);
    return true;
  }

  // Two lines below the last person; on the next page when this one has no room for them.
  bool EndList(ListPrintout& p) override {
    if (!p.childrenWarning()) return true;
    if (!p.NextLine() || !p.NextLine()) return false;
    p.WriteText(u_[kNumber], LoadText(text_id::kChildrenWarning), TextStyle::Bold);
    return true;
  }

 private:
  std::array<int, kLastColumn + 1> u_{};
};

}  // namespace

std::unique_ptr<PageLayout> MakePersonIndexLayout() { return std::make_unique<PersonIndexLayout>(); }

}  // namespace talvikko
