#pragma once
// What the person sheet and the worksheet share: the title frame with the person's name that
// opens every page of a sheet, the lines of a multi-line text beside its label, and the
// person's families with their children.

#include <string_view>

#include "printouts/ListPrintout.h"
#include "printouts/PersonData.h"

namespace talvikko {

// Where a sheet's texts stand: N the frame's left edge, L the labels, V the values, P the
// places and the children's names, R the frame's right edge.
struct SheetColumns {
  int n = 0, l = 0, v = 0, p = 0, r = 0;
};
SheetColumns MeasureSheetColumns(ListPrintout& printout);

// The title frame from N to R, three normal lines high, with the name in the large font; the
// lines of the page follow below it and are cut at its right edge. In the text file: the name
// between two lines of hyphens.
void OpenSheet(ListPrintout& printout, const SheetColumns& columns, const Person& person);

// A line with the label at L, then each line of the text at V, each followed by a line (the
// first stands beside the label). False when the page is full.
bool WriteTextLines(ListPrintout& printout, const SheetColumns& columns, std::string_view label,
                    std::string_view text);

// Each family of the person: a line with "Married :" and the marriage's date and place, one
// with "to :" and the spouse in bold, one with the divorce date when there is one, then (after
// an empty line when emptyLineBeforeChildren) "Children :" with each child's date of birth and
// name in bold, each followed by a line. False when the page is full.
bool WriteFamilies(ListPrintout& printout, const SheetColumns& columns, const PersonLabels& labels,
                   const Database& db, const Person& person, bool emptyLineBeforeChildren);

}  // namespace talvikko
