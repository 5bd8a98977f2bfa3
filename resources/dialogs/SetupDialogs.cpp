// Dialog templates of the general setup: the dialog with its page buttons and commands, and
// its six pages, which lie one at a time in its page area.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/SetupIds.h"

namespace talvikko {
namespace {

using K = ControlKind;

// Used for every control the user can reach, radio buttons included, so Tab stops at each radio
// button and not just at the first of a group.
constexpr uint32_t kStop = kWsTabStop;
// Has no sort style, so the entries keep the order in which they are added and a list index can
// stand for a position in the source of the entries.
constexpr uint32_t kList = kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop;
// The radio groups of the pages only hold their buttons together; they are not seen.
constexpr uint32_t kUnseen = kWsHidden;

// Every page has this size.
constexpr int kPageWidth = 180;
// The page area in GeneralSetup is a panel of 188 by 100 at (92, 6), which leaves 4 units on each
// side of a centred page. The tallest content is the format list, which ends at 6 + 84 = 90.
constexpr int kPageHeight = 92;

// Builds the frame around the pages: the page buttons on the left, the empty page area beside them
// and the commands below. The pages are templates of their own, so a new one needs a radio button
// here, a page function and an entry in SetupDialogs.
std::vector<ControlTemplate> GeneralSetup() {
  namespace id = ctl::profile_edit1;
  // The six page buttons lie 14 units apart, from 12 to 82, inside a group box that ends at 98.
  // Another button at 96 would run out of it.
  return {
      {K::GroupBox, id::kPageGroup, "", 0, 6, 6, 80, 92},
      // The page buttons in their order on the screen.
      {K::RadioButton, id::kOpenSavePage, "Open/Save", kStop, 10, 12, 72, 10},
      {K::RadioButton, id::kImportExportPage, "Import/Export", kStop, 10, 26, 72, 10},
      {K::RadioButton, id::kPersonDataPage, "Person data", kStop, 10, 40, 72, 10},
      {K::RadioButton, id::kListSortingPage, "List sorting", kStop, 10, 54, 72, 10},
      {K::RadioButton, id::kDateFormatPage, "Date format", kStop, 10, 68, 72, 10},
      {K::RadioButton, id::kWindowOpeningPage, "Window-opening", kStop, 10, 82, 72, 10},
      {K::Static, ctl::frame::kSunken, "", kSsGrayRect, 92, 6, 188, 100},
      {K::Button, id::kTreeFont, "&Tree-font...", kStop, 6, 112, 72, 16},
      {K::Button, id::kPrintoutFont, "&Printout-font...", kStop, 84, 112, 80, 16},
      {K::DefButton, id::kExit, "&Exit", kStop, 6, 134, 60, 16},
      {K::Button, id::kReset, "&Reset", kStop, 72, 134, 60, 16},
      {K::Button, ctl::kHelp, "&Help", kStop, 220, 134, 60, 16},
  };
}

// Builds the page of file options: three independent check boxes and the file name field with its
// label.
std::vector<ControlTemplate> OpenSavePage() {
  namespace id = ctl::profsubfiles;
  return {
      {K::CheckBox, id::kUseBackup, "Use backup (BAK) files", kStop, 6, 6, 160, 10},
      {K::CheckBox, id::kAutoSave, "Auto-save of changes", kStop, 6, 20, 160, 10},
      {K::CheckBox, id::kAutoOpen, "Auto-open of file", kStop, 6, 34, 160, 10},
      {K::Static, ctl::frame::kSunken, "Filename :", kSsLeft, 6, 54, 38, 10},
      {K::Edit, id::kFileName, "", kWsBorder | kStop, 46, 52, 128, 12},
  };
}

// Builds the page on which the labels of the three free fields are edited.
std::vector<ControlTemplate> PersonDataPage() {
  namespace id = ctl::profsubpdata;
  // The fields use kFirstLabel, kFirstLabel + 1 and kFirstLabel + 2, so the ids must be
  // consecutive and their order is the order of the free fields from top to bottom.
  return {
      {K::Static, ctl::frame::kSunken, "Labels for free-form data", kSsLeft, 6, 6, 160, 10},
      {K::Edit, id::kFirstLabel, "", kWsBorder | kStop, 6, 20, 80, 12},
      {K::Edit, id::kFirstLabel + 1, "", kWsBorder | kStop, 6, 36, 80, 12},
      {K::Edit, id::kFirstLabel + 2, "", kWsBorder | kStop, 6, 52, 80, 12},
  };
}

// Builds the choice of sort order, in which one of four radio buttons applies.
std::vector<ControlTemplate> ListSortingPage() {
  namespace id = ctl::profsubsort;
  // Last name and reference are reached by counting on from kFirstName, while the date of birth
  // has an id of its own. Reordering the buttons on the page must leave each id with its caption.
  return {
      {K::Static, ctl::frame::kSunken, "Sort order of lists :", kSsLeft, 6, 6, 160, 10},
      {K::GroupBox, id::kGroup, "", kUnseen, 6, 18, 100, 58},
      {K::RadioButton, id::kFirstName, "First name", kStop, 10, 20, 90, 10},
      {K::RadioButton, id::kFirstName + 1, "Last name", kStop, 10, 34, 90, 10},
      {K::RadioButton, id::kFirstName + 2, "Reference", kStop, 10, 48, 90, 10},
      {K::RadioButton, id::kDateOfBirth, "Date of birth", kStop, 10, 62, 90, 10},
  };
}

// The buttons are captioned with the free fields' labels when the page is filled; the list's
// text column starts at a tab stop 25 units in.
std::vector<ControlTemplate> ImportExportPage() {
  namespace id = ctl::profsubimex;
  // The tab stop style lets the list box expand tab characters in an entry into columns; without
  // it the text column would not line up.
  return {
      {K::GroupBox, id::kGroup, "", kUnseen, 4, 4, 66, 46},
      {K::RadioButton, id::kFirstField, "", kStop, 6, 6, 62, 10},
      {K::RadioButton, id::kFirstField + 1, "", kStop, 6, 20, 62, 10},
      {K::RadioButton, id::kLastField, "", kStop, 6, 34, 62, 10},
      {K::ListBox, id::kMeanings, "", kList | kLbsUseTabStops, 72, 4, 104, 84},
  };
}

// Builds the page of date formats, which is a single list filled at run time.
std::vector<ControlTemplate> DateFormatPage() {
  return {
      {K::ListBox, ctl::profsubdate::kFormats, "", kList, 6, 6, 90, 84},
  };
}

// Builds the page that selects which kinds of window open in full size.
std::vector<ControlTemplate> WindowOpeningPage() {
  namespace id = ctl::profsubwopen;
  // These are check boxes and not radio buttons because each kind of window is switched on its
  // own.
  return {
      {K::Static, ctl::frame::kSunken, "Windows opened in full size :", kSsLeft, 6, 6, 160, 10},
      {K::CheckBox, id::kTreeWindows, "Tree-windows", kStop, 10, 20, 120, 10},
      {K::CheckBox, id::kPrintoutWindows, "Printout-windows", kStop, 10, 34, 120, 10},
      {K::CheckBox, id::kStatisticWindows, "Statistic-windows", kStop, 10, 48, 120, 10},
  };
}

}  // namespace

// Returns the setup dialog followed by its six pages. The pages have an empty title, the shared
// page size and true as their last value; the setup dialog has its own size and leaves that value
// out.
const std::vector<DialogTemplate>& SetupDialogs() {
  // The page functions run only on the first call, so captions that depend on settings, such as
  // those of the import and export buttons, have to be set on the live controls.
  static const std::vector<DialogTemplate> dialogs = {
      {"PROFILE_EDIT1", "General setup", 286, 156, GeneralSetup()},
      {"PROFSUBFILES", "", kPageWidth, kPageHeight, OpenSavePage(), true},
      {"PROFSUBPDATA", "", kPageWidth, kPageHeight, PersonDataPage(), true},
      {"PROFSUBSORT", "", kPageWidth, kPageHeight, ListSortingPage(), true},
      {"PROFSUBIMEX", "", kPageWidth, kPageHeight, ImportExportPage(), true},
      {"PROFSUBDATE", "", kPageWidth, kPageHeight, DateFormatPage(), true},
      {"PROFSUBWOPEN", "", kPageWidth, kPageHeight, WindowOpeningPage(), true},
  };
  // Callers share this one list for the rest of the program's run.
  return dialogs;
}

}  // namespace talvikko
