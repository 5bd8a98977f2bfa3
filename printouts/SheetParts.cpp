/*
 * Writes the common parts of the sheets line by line through a ListPrintout. MeasureSheetColumns
 * gives the column positions the other functions take, OpenSheet starts the page, and the writers
 * step on with NextLine before they write. Once NextLine fails they return false at once, and the
 * caller has to stop the page as well.
 */
#include "printouts/SheetParts.h"

#include "model/Family.h"

namespace talvikko {
namespace {

constexpr std::string_view kLabelMeasure = "ABCDEFGHIJKLMNO";
constexpr std::string_view kDateMeasure = "12 MAR 1993    ";
constexpr std::string_view kHyphens = "-------------------------------------------";

}  // namespace

// The label and date columns are as wide as their sample texts, so they move with the font, while
// N and R keep 15 mm from the page edges: on a page 210 mm wide the frame runs from 15 to 195 mm.
SheetColumns MeasureSheetColumns(ListPrintout& printout) {
  SheetColumns c;
  c.n = printout.MmX(15);
  c.l = c.n + printout.MmWidth(5);
  c.v = c.l + printout.TextWidth(kLabelMeasure);
  c.p = c.v + printout.TextWidth(kDateMeasure);
  c.r = printout.MmX(printout.context().horizontalSize) - printout.MmWidth(15);
  return c;
}

void OpenSheet(ListPrintout& printout, const SheetColumns& columns, const Person& person) {
  if (printout.FileMode()) {
    printout.WriteFileText(kHyphens);
    printout.WriteFileText("\r\n");
    printout.WriteText(0, person.Name());
    printout.WriteFileText("\r\n");
    printout.WriteFileText(kHyphens);
    return;
  }
  const Rect frame = printout.PlaceBand(columns.n, columns.r, 10, 3 * printout.context().lineHeight);
  printout.FrameTitle(frame, person.Name(), PrintFont::Large);
}

bool WriteTextLines(ListPrintout& printout, const SheetColumns& columns, std::string_view label,
                    std::string_view text) {
  if (!printout.NextLine()) return false;
  printout.WriteText(columns.l, label, TextStyle::Bold);
  // Two lines of text use three NextLine calls, the last of which leaves a fresh line below the
  // text. False can therefore come back after all the text was written.
  for (const std::string_view line : TextLines(text)) {
    printout.WriteText(columns.v, line);
    if (!printout.NextLine()) return false;
  }
  return true;
}

namespace {

bool WriteChildren(ListPrintout& printout, const SheetColumns& columns, const PersonLabels& labels,
                   const Database& db, const Family& family) {
  // Without children not even the label is written, and no line is used.
  if (family.childCount() == 0) return true;
  if (!printout.NextLine()) return false;
  printout.WriteText(columns.l, labels.children, TextStyle::Bold);
  for (int c = 1; c <= family.childCount(); ++c) {
    const Person* child = PersonOf(db, family.Child(c));
    // A child number without a person is passed over and takes up no line.
    if (!child) continue;
    printout.WriteItem(columns.v, *child, display_item::kBirthDate);
    printout.WriteItem(columns.p, *child, display_item::kName, TextStyle::Bold);
    if (!printout.NextLine()) return false;
  }
  return true;
}

}  // namespace

bool WriteFamilies(ListPrintout& p, const SheetColumns& c, const PersonLabels& labels, const Database& db,
                   const Person& person, bool emptyLineBeforeChildren) {
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = FamilyOf(db, person.Marriage(m));
    if (!family) continue;
    if (!p.NextLine()) return false;
    p.WriteText(c.l, labels.married, TextStyle::Bold);
    p.WriteText(c.v, family->marriage().date());
    p.WriteText(c.p, family->marriage().place.text());
    if (!p.NextLine()) return false;
    p.WriteText(c.l, labels.to, TextStyle::Bold);
    // Without a spouse the label stands alone on its line.
    if (const Person* spouse = SpouseIn(db, *family, person)) p.WriteItem(c.v, *spouse, display_item::kName, TextStyle::Bold);
    if (!family->divorceDate().empty()) {
      if (!p.NextLine()) return false;
      p.WriteText(c.l, labels.divorced, TextStyle::Bold);
      p.WriteText(c.v, family->divorceDate());
    }
    // The line is taken for a family without children as well.
    if (emptyLineBeforeChildren && !p.NextLine()) return false;
    if (!WriteChildren(p, c, labels, db, *family)) return false;
  }
  return true;
}

}  // namespace talvikko
