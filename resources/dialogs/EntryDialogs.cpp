// Dialog templates of the data entry: the person data dialog with its four pages and its error
// question, the use-marriage question, the spouse selection, the marriage data and the source
// dialog.

#include <array>

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/EntryIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace frame = ctl::frame;
namespace pd = ctl::person_data2;
namespace um = ctl::use_marriage;
namespace md = ctl::marriage_data;

// An edit used as a display: the user can select and copy its text but not type, and without the
// tab stop Tab goes past it.
constexpr uint32_t kShown = kEsReadOnly | kWsBorder;
// An ordinary input field. Date fields add kEsCenter to it, while names and places keep the
// default left alignment.
constexpr uint32_t kField = kWsBorder | kWsTabStop;
// The notify style makes the list box report selections and double clicks to its dialog. Sorting
// is not part of it: the children in USE_MARRIAGE add kLbsSort, while the spouses in SELECT_SPOUSE
// stay in the order in which they are added.
constexpr uint32_t kList = kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop;
// A list that only shows (the children of the marriage data): Tab passes it by.
constexpr uint32_t kShownList = kLbsNotify | kWsVScroll | kWsBorder;
// The want-return style matters in a dialog: with it Enter starts a new line in the text, without
// it Enter would press the default button, which in SOURCE_DATA is Ok.
constexpr uint32_t kNote = kEsMultiline | kEsAutoVScroll | kEsWantReturn | kWsVScroll | kWsBorder | kWsTabStop;
// A button that can be used as soon as the dialog opens, unlike kOffButton below.
constexpr uint32_t kButton = kWsTabStop;
// For commands that start grayed out, such as the page buttons, Delete and Print of the person
// data; they cannot be pressed until code enables them.
constexpr uint32_t kOffButton = kWsTabStop | kWsDisabled;

// The pages of the person data dialog all have this size.
constexpr int kPageWidth = 280;
// The page fits the sunken panel at (8, 60) in PERSON_DATA2, which is 284 by 96: centred there it
// leaves 2 units left and right and 4 above and below. Changing either size means checking the
// other, and also the lowest controls of the pages, which end at 86.
constexpr int kPageHeight = 88;

// One row of the events page: label, date, place and the source button of the event (0-3).
void AddEventRow(std::vector<ControlTemplate>& controls, std::string_view label, int event, int y) {
  namespace ev = ctl::perseditsub1;
  // The label starts 2 units below the field's top so that its text stands level with the text in
  // the field.
  controls.push_back({K::Static, frame::kSunken, label, kSsLeft, 6, y + 2, 32, 10});
  // The id is the birth id plus the event number, so the four date ids must be consecutive and in
  // the order birth, christening, death, burial. Event 2 gives kBirthDate + 2, the date of death.
  // The place and source ids below follow the same rule.
  controls.push_back({K::Edit, ev::kBirthDate + event, "", kField | kEsCenter, 40, y, 64, 12});
  controls.push_back({K::Edit, ev::kBirthPlace + event, "", kField, 108, y, 134, 12});
  // The button is 14 high against the field's 12, so it starts one unit higher to be centred on
  // the row. It begins disabled.
  controls.push_back({K::Button, ev::kBirthSource + event, "Source.", kOffButton, 246, y - 1, 30, 14});
}

// Builds the column captions first and then four rows through AddEventRow. The captions repeat the
// x positions and widths of the date and place fields there (40 and 64, 108 and 134), so a column
// moved in one place must be moved in the other.
std::vector<ControlTemplate> EventsPage() {
  std::vector<ControlTemplate> controls = {
      {K::Static, frame::kSunken, "Date", kSsCenter, 40, 4, 64, 10},
      {K::Static, frame::kSunken, "Place", kSsLeft, 108, 4, 134, 10},
  };
  // The third argument selects the ids and the fourth only the position, so rows can be moved on
  // the page without changing which event they edit. The rows lie 18 units apart, and the last
  // source button runs from 71 to 85, inside the page height of 88.
  AddEventRow(controls, "Birth", 0, 18);
  AddEventRow(controls, "Christ.", 1, 36);
  AddEventRow(controls, "Death", 2, 54);
  AddEventRow(controls, "Burial", 3, 72);
  return controls;
}

// The other data page: three labelled fields, then the three free fields, whose labels the
// dialog paints from the settings; the rows lie evenly, one every 14 units.
std::vector<ControlTemplate> OtherDataPage() {
  namespace od = ctl::perseditsub2;
  // Only the first three rows take their label from here; the row < 3 test in the loop also keeps
  // the index inside this array.
  static constexpr std::array<std::string_view, 3> kLabels = {"Maid. name :", "Occupation :", "Reference :"};
  std::vector<ControlTemplate> controls;
  for (int row = 0; row < 6; ++row) {
    // Row 0 lies at 4 and row 5 at 4 + 14 * 5 = 74; its field is 12 high and ends at 86, so a
    // seventh row would not fit the page.
    const int y = 4 + 14 * row;
    if (row < 3) {
      controls.push_back({K::Static, frame::kSunken, kLabels[static_cast<std::size_t>(row)], kSsLeft, 6, y + 2, 56, 10});
    } else {
      // Rows 3 to 5 map to kFreeLabel1 up to kFreeLabel1 + 2, so these ids must be consecutive.
      // The static has no text and covers the full height of the field, as its label is painted
      // into it rather than written by the control.
      controls.push_back({K::Static, od::kFreeLabel1 + row - 3, "", kSsLeft, 6, y, 56, 12});
    }
    // All six fields count on from kMaidenName across both kinds of row: row 1 is the occupation,
    // row 2 the reference and row 3 the first free field. Inserting an id among them would shift
    // the later fields.
    controls.push_back({K::Edit, od::kMaidenName + row, "", kField, 64, y, 210, 12});
  }
  return controls;
}

}  // namespace

// Returns the templates of the data entry. In PERSON_DATA2 each page button has a marker below it,
// with the same x and width: the buttons end at 50 and the markers start at 52. USE_MARRIAGE makes
// neither Yes nor No the default button, so the template favours no answer.
const std::vector<DialogTemplate>& EntryDialogs() {
  // The list is built on the first call, which is also when EventsPage and OtherDataPage run;
  // later calls return the same object. Text that depends on settings therefore cannot be put in
  // here. The true after the controls marks the three page templates, which have no title.
  // SOURCE_DATA has to spell out false there because its menu name comes after that value.
  static const std::vector<DialogTemplate> dialogs = {
      {"PERSON_DATA2",
       "Person Data",
       300,
       230,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 284, 22},
           {K::Static, frame::kSunken, "Name :", kSsLeft, 14, 14, 28, 10},
           {K::Edit, pd::kName, "", kField, 44, 12, 182, 12},
           {K::CheckBox, pd::kMale, "Male", kButton, 236, 13, 50, 10},
           {K::Button, pd::kData1, "Data-&1", kOffButton, 8, 36, 52, 14},
           {K::Button, pd::kData2, "Data-&2", kOffButton, 64, 36, 52, 14},
           {K::Button, pd::kAddress, "&Address", kOffButton, 120, 36, 52, 14},
           {K::Button, pd::kNotes, "&Notes", kOffButton, 176, 36, 52, 14},
           {K::Static, pd::kData1Marker, "", kSsBlackFrame, 8, 52, 52, 4},
           {K::Static, pd::kData2Marker, "", kSsBlackFrame, 64, 52, 52, 4},
           {K::Static, pd::kAddressMarker, "", kSsBlackFrame, 120, 52, 52, 4},
           {K::Static, pd::kNotesMarker, "", kSsBlackFrame, 176, 52, 52, 4},
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 60, 284, 96},
           {K::Button, pd::kFamily, "&Family.", kOffButton, 8, 162, 60, 14},
           {K::Button, pd::kDelete, "Delete", kOffButton, 72, 162, 60, 14},
           {K::Button, pd::kPrint, "&Print...", kOffButton, 136, 162, 60, 14},
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 182, 284, 40},
           {K::Static, frame::kSunken, "Person :", kSsLeft, 14, 190, 30, 10},
           {K::ComboBox, pd::kPicker, "", kCbsDropDown | kWsVScroll | kWsTabStop, 46, 187, 148, 80},
           {K::Button, pd::kShow, "&Show", kButton, 200, 186, 42, 14},
           {K::Button, pd::kNew, "Ne&w", kButton, 246, 186, 42, 14},
           {K::Button, pd::kExit, "&Exit", kButton, 200, 204, 42, 14},
           {K::Button, ctl::kHelp, "&Help", kButton, 246, 204, 42, 14},
       }},
      {"PERSEDITSUB1", "", kPageWidth, kPageHeight, EventsPage(), true},
      {"PERSEDITSUB2", "", kPageWidth, kPageHeight, OtherDataPage(), true},
      {"PERSEDITSUB34",
       "",
       kPageWidth,
       kPageHeight,
       {
           {K::Edit, ctl::perseditsub34::kText, "", kNote, 4, 4, 228, 80},
           {K::Button, ctl::perseditsub34::kCut, "&Cut", kButton, 238, 4, 38, 14},
           {K::Button, ctl::perseditsub34::kCopy, "C&opy", kButton, 238, 22, 38, 14},
           {K::Button, ctl::perseditsub34::kPaste, "&Paste", kButton, 238, 40, 38, 14},
       },
       true},
      {"P_DATA_ERROR",
       "Error",
       200,
       82,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 184, 44},
           {K::Static, frame::kSunken,
            "The name must be filled for this person to be accepted. Press OK to correct or delete to delete this "
            "person.",
            kSsCenter, 14, 14, 172, 32},
           {K::DefButton, ctl::p_data_error::kCorrect, "&OK", kButton, 40, 60, 50, 16},
           {K::Button, ctl::p_data_error::kDelete, "&Delete", kButton, 110, 60, 50, 16},
       }},

      {"USE_MARRIAGE",
       "Marriage",
       200,
       176,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 184, 122},
           {K::Static, frame::kSunken, "Husband :", kSsLeft, 14, 16, 42, 10},
           {K::Edit, um::kHusband, "", kShown, 58, 14, 128, 12},
           {K::Static, frame::kSunken, "Wife :", kSsLeft, 14, 30, 42, 10},
           {K::Edit, um::kWife, "", kShown, 58, 28, 128, 12},
           {K::Static, frame::kSunken, "Children :", kSsLeft, 14, 44, 42, 10},
           {K::ListBox, um::kChildren, "", kList | kLbsSort, 58, 42, 128, 52},
           {K::Static, frame::kSunken, "Married :", kSsLeft, 14, 100, 42, 10},
           {K::Edit, um::kDate, "", kShown | kEsCenter, 58, 98, 56, 12},
           {K::Static, frame::kSunken, "Place :", kSsLeft, 14, 114, 42, 10},
           {K::Edit, um::kPlace, "", kShown, 58, 112, 128, 12},
           {K::Static, frame::kSunken, "Is this the correct marriage ?", kSsCenter, 8, 136, 184, 10},
           {K::Button, um::kYes, "&Yes", kWsTabStop, 40, 152, 50, 16},
           {K::Button, um::kNo, "&No", kWsTabStop, 110, 152, 50, 16},
       }},
      {"SELECT_SPOUSE",
       "Select spouse",
       160,
       134,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 144, 96},
           {K::Static, frame::kSunken, "Select the spouse of", kSsCenter, 14, 14, 132, 10},
           {K::Static, ctl::select_spouse::kPerson, "", kSsCenter, 14, 26, 132, 12},
           {K::ListBox, ctl::select_spouse::kSpouses, "", kList, 14, 44, 132, 54},
           {K::DefButton, ctl::select_spouse::kOkButton, "OK", kWsTabStop, 55, 112, 50, 16},
       }},
      {"MARRIAGE_DATA",
       "Marriage data",
       240,
       200,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 224, 92},
           {K::Static, frame::kSunken, "Husband :", kSsLeft, 14, 16, 42, 10},
           {K::Edit, md::kHusband, "", kShown, 58, 14, 168, 12},
           {K::Static, frame::kSunken, "Wife :", kSsLeft, 14, 30, 42, 10},
           {K::Edit, md::kWife, "", kShown, 58, 28, 168, 12},
           {K::Static, frame::kSunken, "Children :", kSsLeft, 14, 44, 42, 10},
           {K::ListBox, md::kChildren, "", kShownList, 58, 42, 168, 52},
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 106, 224, 66},
           {K::Static, frame::kSunken, "Married", kSsLeft, 14, 110, 60, 10},
           {K::Static, frame::kSunken, "Date", kSsLeft, 14, 126, 22, 10},
           {K::Edit, md::kDate, "", kField | kEsCenter, 38, 124, 58, 12},
           {K::Static, frame::kSunken, "Place", kSsLeft, 102, 126, 22, 10},
           {K::Edit, md::kPlace, "", kField, 126, 124, 70, 12},
           {K::Button, md::kSource, "Source.", kWsTabStop, 198, 123, 30, 14},
           {K::Static, frame::kSunken, "Divorced", kSsLeft, 14, 142, 60, 10},
           {K::Static, frame::kSunken, "Date", kSsLeft, 14, 156, 22, 10},
           {K::Edit, md::kDivorceDate, "", kField | kEsCenter, 38, 154, 58, 12},
           {K::DefButton, md::kOkButton, "OK", kWsTabStop, 95, 178, 50, 16},
       }},
      {"SOURCE_DATA",
       "Source",
       220,
       140,
       {
           {K::Edit, ctl::source_data::kText, "", kNote, 8, 8, 204, 100},
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 114, 84, 18},
           {K::Static, frame::kSunken, "Data quality :", kSsLeft, 12, 118, 52, 10},
           {K::Edit, ctl::source_data::kQuality, "", kField | kEsCenter, 66, 117, 20, 12},
           {K::DefButton, ctl::source_data::kOkButton, "&Ok", kWsTabStop, 162, 116, 50, 16},
       },
       false,
       "TEXTEDITMENU"},
  };
  // The reference stays valid until the program ends, so AllDialogLists may take its address.
  return dialogs;
}

}  // namespace talvikko
