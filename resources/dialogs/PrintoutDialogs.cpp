// Dialog templates of the printouts: the printout selection, where the user chooses the kind
// of printout, the persons, the data, the sorting and the page header; and the printout
// window's information about the number of pages.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/PrintoutsIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace id = ctl::list_select;

// The group style opens a group that lasts until the next control carrying it, and the arrow keys
// move within that group. Only the first radio button of a group gets this value; the ones after
// it have style 0. Giving it to a later button would split the choice in two.
constexpr uint32_t kFirstInGroup = kWsTabStop | kWsGroup;

// Builds the controls of the printout selection on five sunken panels: type, sorting, persons,
// miscellaneous and data. The order of the list matters, because the radio buttons of a group must
// follow its first one directly for the group style to hold them together.
std::vector<ControlTemplate> ListSelect() {
  // The panels and captions share the id -1, so none of them can be looked up on its own. The data
  // check boxes count on from kFirstData, kFirstData + 3 being the death data, and the three free
  // fields from kFirstFreeField. Those three have no caption here and need one before the dialog
  // is usable. For an icon the text is the name of the icon. The height of 90 of the person combo
  // box includes its dropped-down list, which is why it reaches past the panel that ends at 124.
  return {
      {K::Static, -1, "", kSsGrayRect, 6, 6, 118, 118},
      {K::Static, -1, "Printout-type :", kSsLeft, 12, 10, 100, 10},
      {K::GroupBox, id::kTypeGroup, "", 0, 12, 22, 106, 96},
      {K::RadioButton, id::kPersonIndex, "Index of persons", kFirstInGroup, 16, 25, 100, 10},
      {K::RadioButton, id::kPersonList, "Person data in list", 0, 16, 38, 100, 10},
      {K::RadioButton, id::kPersonSheets, "Person data (1 pr. page)", 0, 16, 51, 100, 10},
      {K::RadioButton, id::kWorksheets, "Person worksheet", 0, 16, 64, 100, 10},
      {K::RadioButton, id::kBlankWorksheets, "10 blank worksheets", 0, 16, 77, 100, 10},
      {K::RadioButton, id::kMissingData, "Missing person data", 0, 16, 90, 100, 10},
      {K::RadioButton, id::kDescendantSheet, "Descendant sheet", 0, 16, 103, 100, 10},
      {K::Static, -1, "", kSsGrayRect, 6, 128, 118, 70},
      {K::Static, -1, "Sorting :", kSsLeft, 12, 132, 100, 10},
      {K::GroupBox, id::kSortGroup, "", 0, 12, 144, 106, 51},
      {K::RadioButton, id::kByFirstName, "by first name", kFirstInGroup, 16, 147, 100, 10},
      {K::RadioButton, id::kByLastName, "by last name", 0, 16, 159, 100, 10},
      {K::RadioButton, id::kByReference, "by reference", 0, 16, 171, 100, 10},
      {K::RadioButton, id::kByBirthDate, "by date of birth", 0, 16, 183, 100, 10},
      {K::Static, -1, "", kSsGrayRect, 130, 6, 150, 118},
      {K::Static, -1, "Include :", kSsLeft, 136, 10, 100, 10},
      {K::GroupBox, id::kIncludeGroup, "", 0, 136, 22, 74, 53},
      {K::RadioButton, id::kOnePerson, "1 person", kFirstInGroup, 140, 25, 66, 10},
      {K::RadioButton, id::kAncestorsOf, "Ancestors of", 0, 140, 37, 66, 10},
      {K::RadioButton, id::kDescendantsOf, "Descendants of", 0, 140, 49, 66, 10},
      {K::RadioButton, id::kAllPersons, "All persons", 0, 140, 61, 66, 10},
      {K::Icon, id::kAncestorsArrow, "listselarrow1", 0, 214, 30, 20, 20},
      {K::Icon, id::kDescendantsArrow, "listselarrow2", 0, 236, 44, 20, 20},
      {K::Static, -1, "Person :", kSsLeft, 136, 86, 100, 10},
      {K::ComboBox, id::kPerson, "", kCbsDropDown | kWsVScroll | kWsTabStop, 136, 98, 138, 90},
      {K::Static, -1, "", kSsGrayRect, 130, 128, 150, 70},
      {K::Static, -1, "Miscellaneous :", kSsLeft, 136, 132, 100, 10},
      {K::CheckBox, id::kFirstHeader, "Header", kWsTabStop, 140, 147, 100, 10},
      {K::CheckBox, id::kFirstHeader + 1, "Page numbering", kWsTabStop, 140, 159, 100, 10},
      {K::CheckBox, id::kFirstHeader + 2, "Date", kWsTabStop, 140, 171, 100, 10},
      {K::Static, -1, "", kSsGrayRect, 286, 6, 104, 192},
      {K::Static, -1, "Data in lists :", kSsLeft, 292, 10, 90, 10},
      {K::CheckBox, id::kFirstData, "Sex", kWsTabStop, 296, 25, 90, 10},
      {K::CheckBox, id::kFirstData + 1, "Birth data", kWsTabStop, 296, 38, 90, 10},
      {K::CheckBox, id::kFirstData + 2, "Christening data", kWsTabStop, 296, 51, 90, 10},
      {K::CheckBox, id::kFirstData + 3, "Death data", kWsTabStop, 296, 64, 90, 10},
      {K::CheckBox, id::kFirstData + 4, "Burial data", kWsTabStop, 296, 77, 90, 10},
      {K::CheckBox, id::kFirstData + 5, "Maiden name", kWsTabStop, 296, 90, 90, 10},
      {K::CheckBox, id::kFirstData + 6, "Occupation", kWsTabStop, 296, 103, 90, 10},
      {K::CheckBox, id::kFirstData + 7, "Reference", kWsTabStop, 296, 116, 90, 10},
      {K::CheckBox, id::kFirstFreeField, "", kWsTabStop, 296, 129, 90, 10},
      {K::CheckBox, id::kFirstFreeField + 1, "", kWsTabStop, 296, 142, 90, 10},
      {K::CheckBox, id::kFirstFreeField + 2, "", kWsTabStop, 296, 155, 90, 10},
      {K::CheckBox, id::kLastData, "Marriages", kWsTabStop, 296, 168, 90, 10},
      {K::DefButton, id::kOk, "&OK", kWsTabStop, 6, 204, 48, 14},
      {K::Button, id::kExit, "&Exit", kWsTabStop, 60, 204, 48, 14},
      {K::Button, ctl::kHelp, "&Help", kWsTabStop, 342, 204, 48, 14},
  };
}

// Builds the information box: a read-only text that may run over several lines, centred on a
// sunken panel. It starts empty and is filled through its id.
std::vector<ControlTemplate> ListInfo() {
  // Exit is centred under the text: 121 plus half its width of 48 gives 145, half of the dialog's
  // 290.
  return {
      {K::Static, -1, "", kSsGrayRect, 6, 6, 278, 52},
      {K::Edit, ctl::list_info::kText, "", kEsCenter | kEsMultiline | kEsReadOnly, 12, 12, 266, 40},
      {K::DefButton, ctl::list_info::kExit, "&Exit", kWsTabStop, 121, 64, 48, 14},
  };
}

}  // namespace

// Returns both printout templates.
const std::vector<DialogTemplate>& PrintoutDialogs() {
  // The sizes leave a margin of 6 around the contents. In LIST_SELECT the data panel ends at 286 +
  // 104 = 390 of 396 and the buttons at 204 + 14 = 218 of 224, so a control moved outwards needs a
  // larger dialog as well.
  static const std::vector<DialogTemplate> dialogs = {
      {"LIST_SELECT", "Setup of printouts", 396, 224, ListSelect()},
      {"LIST_INFO", "Information", 290, 84, ListInfo()},
  };
  // The same list is returned on each call, so pointers to its templates stay valid.
  return dialogs;
}

}  // namespace talvikko
