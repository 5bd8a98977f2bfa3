// Dialog templates of the trees: the tree setup, where the user picks the proband, the data
// lines of the boxes, the number of generations and the destination.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/TreesIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace frame = ctl::frame;
namespace ts = ctl::tree_setup;

constexpr uint32_t kBox = kWsTabStop;

// One row of the event data: its label and the date and place check boxes under the heads.
void AddEventRow(std::vector<ControlTemplate>& controls, std::string_view label, int dateBox, int y) {
  // The label takes the shared id of statics that are not addressed, so rows can repeat it without
  // clashing.
  controls.push_back({K::Static, frame::kSunken, label, kSsLeft, 14, y, 50, 10});
  controls.push_back({K::CheckBox, dateBox, "", kBox, 70, y, 12, 10});
  // The place box takes the id after the date box, so the ids must stay in pairs: for Birth, 152
  // is the date and 153 the place. Both boxes have empty labels; only the heads above tell them
  // apart.
  controls.push_back({K::CheckBox, dateBox + 1, "", kBox, 96, y, 12, 10});
}

// Builds the controls in three stretches: the proband and the column heads, the four event rows,
// then the rest. The Tab key follows this order, so moving an entry also moves its turn in the
// keyboard sequence.
std::vector<ControlTemplate> TreeSetup() {
  std::vector<ControlTemplate> controls = {
      {K::Static, frame::kSunken, "", kSsGrayRect, 6, 6, 238, 22},
      {K::Static, frame::kSunken, "Proband", kSsLeft, 14, 12, 34, 10},
      {K::ComboBox, ts::kProband, "", kCbsDropDown | kWsVScroll | kWsTabStop, 50, 11, 188, 90},
      {K::Static, frame::kSunken, "", kSsGrayRect, 6, 32, 238, 92},
      {K::Static, frame::kSunken, "Data", kSsLeft, 14, 36, 40, 10},
      {K::Static, frame::kSunken, "date", kSsCenter, 62, 36, 24, 10},
      {K::Static, frame::kSunken, "place", kSsCenter, 88, 36, 24, 10},
  };
  // Rows stand 12 units apart from 50 on. The last one, at 86, ends at 96, clear of the Spouse box
  // at 104 and inside the frame, which runs from 32 to 124.
  AddEventRow(controls, "Birth", ts::kBirthDate, 50);
  AddEventRow(controls, "Christening", ts::kChristeningDate, 62);
  AddEventRow(controls, "Death", ts::kDeathDate, 74);
  AddEventRow(controls, "Burial", ts::kBurialDate, 86);
  // The three free-field boxes have no label text here. In the destination pair, the screen button
  // carries the group style and the printer button does not, which keeps both in one group, where
  // the arrow keys move between them.
  const std::vector<ControlTemplate> rest = {
      {K::CheckBox, ts::kSpouse, "Spouse", kBox, 14, 104, 60, 10},
      {K::CheckBox, ts::kMaidenName, "Mai.name", kBox, 130, 40, 108, 10},
      {K::CheckBox, ts::kOccupation, "Occupation", kBox, 130, 53, 108, 10},
      {K::CheckBox, ts::kReference, "Reference", kBox, 130, 66, 108, 10},
      {K::CheckBox, ts::kFreeField1, "", kBox, 130, 79, 108, 10},
      {K::CheckBox, ts::kFreeField2, "", kBox, 130, 92, 108, 10},
      {K::CheckBox, ts::kFreeField3, "", kBox, 130, 105, 108, 10},
      {K::Static, frame::kSunken, "", kSsGrayRect, 6, 128, 238, 36},
      {K::Static, frame::kSunken, "Max. generations :", kSsLeft, 14, 134, 68, 10},
      {K::Edit, ts::kGenerations, "", kEsRight | kWsBorder | kWsTabStop, 84, 132, 24, 12},
      {K::Static, frame::kSunken, "Destination :", kSsLeft, 130, 134, 48, 10},
      {K::GroupBox, ts::kDestination, "", 0, 180, 131, 58, 29},
      {K::RadioButton, ts::kScreen, "screen", kWsTabStop | kWsGroup, 184, 134, 50, 10},
      {K::RadioButton, ts::kPrinter, "printer", 0, 184, 147, 50, 10},
      {K::DefButton, ts::kOkButton, "&OK", kWsTabStop, 6, 170, 48, 14},
      {K::Button, ts::kExit, "&Exit", kWsTabStop, 60, 170, 48, 14},
      {K::Button, ctl::kHelp, "&Help", kWsTabStop, 196, 170, 48, 14},
  };
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

}  // namespace

const std::vector<DialogTemplate>& TreeDialogs() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls build nothing.
  static const std::vector<DialogTemplate> dialogs = {
      {"TREE_SETUP", "Setup of ancestor tree", 250, 190, TreeSetup()},
  };
  return dialogs;
}

}  // namespace talvikko
