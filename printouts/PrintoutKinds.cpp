/*
 * Describes the printout types in one constant table, so that callers can read a row instead of
 * branching on the type. FindPrintoutKind finds the row, JobTitle takes the print job's name from
 * it, and its makeLayout creates the layout.
 */
#include "printouts/PrintoutKinds.h"

#include "printouts/DescendantSheetLayout.h"
#include "printouts/MissingDataLayout.h"
#include "printouts/PersonIndexLayout.h"
#include "printouts/PersonListLayout.h"
#include "printouts/PersonSheetLayout.h"
#include "printouts/PrintContext.h"
#include "printouts/StatisticsChartLayout.h"
#include "printouts/ValidationListing.h"
#include "printouts/WorksheetLayout.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

namespace type = printout_type;
using Rule = PageCountRule;

// These names are used as they stand when a row's jobText is 0.
constexpr std::string_view kPersonJob = "Person-print";
constexpr std::string_view kStatisticsJob = "Statistik-print";

// The values follow the member order of PrintoutKind. The two person sheet types share title and
// layout, while the filled and the blank worksheets share a layout but not a title. The validation
// row takes its job name from the string table and so leaves jobName empty.
const PrintoutKind kKinds[] = {
    {type::kPersonSheet, text_id::kTitleAllData, true, 0, kPersonJob, true, Rule::OnePerItem, MakePersonSheetLayout},
    {type::kPersonList, text_id::kTitlePersonList, true, 0, kPersonJob, true, Rule::FromPreview, MakePersonListLayout},
    {type::kPersonSheets, text_id::kTitleAllData, true, 0, kPersonJob, true, Rule::OnePerItem, MakePersonSheetLayout},
    {type::kWorksheets, text_id::kTitleWorksheets, true, 0, kPersonJob, false, Rule::OnePerItem, MakeWorksheetLayout},
    {type::kMissingData, text_id::kTitleMissingData, true, 0, kPersonJob, true, Rule::FromPreview,
     MakeMissingDataLayout},
    {type::kPersonIndex, text_id::kTitleIndex, true, 0, kPersonJob, true, Rule::FromPreview, MakePersonIndexLayout},
    {type::kDescendantSheet, text_id::kTitleDescendantSheet, true, 0, kPersonJob, true, Rule::FromPreview,
     MakeDescendantSheetLayout},
    {type::kBlankWorksheets, text_id::kTitleBlankWorksheets, false, 0, kPersonJob, false, Rule::OnePerItem,
     MakeWorksheetLayout},
    {type::kValidation, text_id::kTitleValidation, true, text_id::kValidationJob, {}, true, Rule::FromPreview,
     MakeValidationListingLayout},
    {type::kStatistics, 0, false, 0, kStatisticsJob, false, Rule::OnePage, MakeStatisticsChartLayout},
};

}  // namespace

// The row lives as long as the program, so the pointer may be kept; a type without a row gives
// null, which callers have to test.
const PrintoutKind* FindPrintoutKind(int16_t type) {
  for (const PrintoutKind& kind : kKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

std::string JobTitle(const PrintoutKind& kind) {
  return kind.jobText != 0 ? LoadText(kind.jobText) : std::string(kind.jobName);
}

}  // namespace talvikko
