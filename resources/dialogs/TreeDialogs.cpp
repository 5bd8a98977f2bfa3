// Dialog templates of the trees: the tree setup, where the user picks the proband, the data
// lines of the boxes, the number of generations and the destination.

#include "resources/dialogs/DialogLists.h"

namespace talvikko {
namespace {

using K = ControlKind;

constexpr uint32_t kBox = kWsTabStop;

// One row of the event data: its label and the date and place check boxes under the heads.
void AddEventRow(std::vector<ControlTemplate>& controls, std::string_view label, int dateBox, int y) {
  controls.push_back({K::Static, -1, label, kSsLeft, 14, y, 50, 10});
  controls.push_back({K::CheckBox, dateBox, "", kBox, 70, y, 12, 10});
  controls.push_back({K::CheckBox, dateBox + 1, "", kBox, 96, y, 12, 10});
}

std::vector<ControlTemplate> TreeSetup() {
  std::vector<ControlTemplate> controls = {
      {K::Static, -1, "", kSsGrayRect, 6, 6, 238, 22},
      {K::Static, -1, "Proband", kSsLeft, 14, 12, 34, 10},
      {K::ComboBox, 101, "", kCbsDropDown | kWsVScroll | kWsTabStop, 50, 11, 188, 90},
      {K::Static, -1, "", kSsGrayRect, 6, 32, 238, 92},
      {K::Static, -1, "Data", kSsLeft, 14, 36, 40, 10},
      {K::Static, -1, "date", kSsCenter, 62, 36, 24, 10},
      {K::Static, -1, "place", kSsCenter, 88, 36, 24, 10},
  };
  AddEventRow(controls, "Birth", 152, 50);
  AddEventRow(controls, "Christening", 154, 62);
  AddEventRow(controls, "Death", 156, 74);
  AddEventRow(controls, "Burial", 158, 86);
  const std::vector<ControlTemplate> rest = {
      {K::CheckBox, 166, "Spouse", kBox, 14, 104, 60, 10},
      {K::CheckBox, 160, "Mai.name", kBox, 130, 40, 108, 10},
      {K::CheckBox, 161, "Occupation", kBox, 130, 53, 108, 10},
      {K::CheckBox, 162, "Reference", kBox, 130, 66, 108, 10},
      {K::CheckBox, 163, "", kBox, 130, 79, 108, 10},
      {K::CheckBox, 164, "", kBox, 130, 92, 108, 10},
      {K::CheckBox, 165, "", kBox, 130, 105, 108, 10},
      {K::Static, -1, "", kSsGrayRect, 6, 128, 238, 36},
      {K::Static, -1, "Max. generations :", kSsLeft, 14, 134, 68, 10},
      {K::Edit, 170, "", kEsRight | kWsBorder | kWsTabStop, 84, 132, 24, 12},
      {K::Static, -1, "Destination :", kSsLeft, 130, 134, 48, 10},
      {K::GroupBox, 130, "", 0, 180, 131, 58, 29},
      {K::RadioButton, 120, "screen", kWsTabStop | kWsGroup, 184, 134, 50, 10},
      {K::RadioButton, 121, "printer", 0, 184, 147, 50, 10},
      {K::DefButton, 140, "&OK", kWsTabStop, 6, 170, 48, 14},
      {K::Button, 141, "&Exit", kWsTabStop, 60, 170, 48, 14},
      {K::Button, 999, "&Help", kWsTabStop, 196, 170, 48, 14},
  };
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

}  // namespace

const std::vector<DialogTemplate>& TreeDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"TREE_SETUP", "Setup of ancestor tree", 250, 190, TreeSetup()},
  };
  return dialogs;
}

}  // namespace talvikko
