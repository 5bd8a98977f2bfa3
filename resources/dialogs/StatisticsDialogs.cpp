// Dialog template of the statistics: the choice of statistic, of the persons it counts and of
// where it is shown.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/StatisticsIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace id = ctl::stat_select;

// Builds the three choices of the statistics dialog, each on its own panel. The first radio button
// of each choice carries the group and tab stop styles and the rest have style 0, so the arrow
// keys stay within one choice and Tab leads on to the next.
std::vector<ControlTemplate> StatSelect() {
  // Radio buttons lie 13 units apart: the four kinds of statistic run from 25 to 64, and the last
  // ends at 74 inside a box that ends at 78. The person combo box is 90 high only when its list is
  // dropped down.
  return {
      {K::Static, -1, "", kSsGrayRect, 6, 6, 118, 88},
      {K::Static, -1, "Statistic :", kSsLeft, 12, 10, 100, 10},
      {K::GroupBox, id::kKindGroup, "", 0, 12, 22, 106, 56},
      {K::RadioButton, id::kChildrenPerMarriage, "Children pr. marriage", kWsTabStop | kWsGroup, 16, 25, 100, 10},
      {K::RadioButton, id::kAgeAtDeath, "Age at death", 0, 16, 38, 100, 10},
      {K::RadioButton, id::kMonthOfBirth, "Month of birth", 0, 16, 51, 100, 10},
      {K::RadioButton, id::kMonthOfDeath, "Month of death", 0, 16, 64, 100, 10},
      {K::Static, -1, "", kSsGrayRect, 130, 6, 150, 88},
      {K::Static, -1, "Include :", kSsLeft, 136, 10, 100, 10},
      {K::GroupBox, id::kScopeGroup, "", 0, 136, 22, 138, 43},
      {K::RadioButton, id::kAllPersons, "All persons", kWsTabStop | kWsGroup, 140, 25, 130, 10},
      {K::RadioButton, id::kAncestorsOf, "Ancestors of", 0, 140, 38, 130, 10},
      {K::RadioButton, id::kDescendantsOf, "Descendants of", 0, 140, 51, 130, 10},
      {K::Static, -1, "Person :", kSsLeft, 136, 73, 34, 10},
      {K::ComboBox, id::kPerson, "", kCbsDropDown | kWsVScroll | kWsTabStop, 170, 71, 104, 90},
      {K::Static, -1, "", kSsGrayRect, 6, 98, 118, 48},
      {K::Static, -1, "Destination", kSsLeft, 12, 102, 100, 10},
      {K::GroupBox, id::kDestinationGroup, "", 0, 12, 114, 106, 29},
      {K::RadioButton, id::kScreen, "screen", kWsTabStop | kWsGroup, 16, 117, 100, 10},
      {K::RadioButton, id::kPrinter, "printer", 0, 16, 130, 100, 10},
      {K::DefButton, id::kOk, "&OK", kWsTabStop, 130, 132, 48, 14},
      {K::Button, id::kExit, "&Exit", kWsTabStop, 181, 132, 48, 14},
      {K::Button, ctl::kHelp, "&Help", kWsTabStop, 232, 132, 48, 14},
  };
}

}  // namespace

// Returns the one template of the statistics.
const std::vector<DialogTemplate>& StatisticsDialogs() {
  // Its width leaves 6 units beside the Help button, which ends at 232 + 48 = 280 of 286.
  static const std::vector<DialogTemplate> dialogs = {
      {"STAT_SELECT", "Setup of statistics", 286, 152, StatSelect()},
  };
  // Later calls return this same list without running StatSelect again.
  return dialogs;
}

}  // namespace talvikko
