// Dialog template of the statistics: the choice of statistic, of the persons it counts and of
// where it is shown.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/StatisticsIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace id = ctl::stat_select;

std::vector<ControlTemplate> StatSelect() {
  return {
      {K::Static, -1, "Statistic :", kSsLeft, 10, 6, 100, 10},
      {K::GroupBox, id::kKindGroup, "", 0, 10, 17, 112, 57},
      {K::RadioButton, id::kChildrenPerMarriage, "Children pr. marriage", kWsTabStop | kWsGroup, 15, 21, 104, 10},
      {K::RadioButton, id::kAgeAtDeath, "Age at death", 0, 15, 34, 104, 10},
      {K::RadioButton, id::kMonthOfBirth, "Month of birth", 0, 15, 47, 104, 10},
      {K::RadioButton, id::kMonthOfDeath, "Month of death", 0, 15, 60, 104, 10},
      {K::Static, -1, "Include :", kSsLeft, 130, 6, 100, 10},
      {K::GroupBox, id::kScopeGroup, "", 0, 130, 17, 112, 44},
      {K::RadioButton, id::kAllPersons, "All persons", kWsTabStop | kWsGroup, 135, 21, 104, 10},
      {K::RadioButton, id::kAncestorsOf, "Ancestors of", 0, 135, 34, 104, 10},
      {K::RadioButton, id::kDescendantsOf, "Descendants of", 0, 135, 47, 104, 10},
      {K::Static, -1, "Person :", kSsLeft, 10, 84, 34, 10},
      {K::ComboBox, id::kPerson, "", kCbsDropDown | kWsVScroll | kWsTabStop, 46, 82, 196, 90},
      {K::Static, -1, "Destination", kSsLeft, 10, 102, 100, 10},
      {K::GroupBox, id::kDestinationGroup, "", 0, 10, 113, 112, 31},
      {K::RadioButton, id::kScreen, "screen", kWsTabStop | kWsGroup, 15, 117, 104, 10},
      {K::RadioButton, id::kPrinter, "printer", 0, 15, 130, 104, 10},
      {K::DefButton, id::kOk, "&OK", kWsTabStop, 10, 152, 48, 14},
      {K::Button, id::kExit, "&Exit", kWsTabStop, 64, 152, 48, 14},
      {K::Button, ctl::kHelp, "&Help", kWsTabStop, 194, 152, 48, 14},
  };
}

}  // namespace

const std::vector<DialogTemplate>& StatisticsDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"STAT_SELECT", "Setup of statistics", 252, 172, StatSelect()},
  };
  return dialogs;
}

}  // namespace talvikko
