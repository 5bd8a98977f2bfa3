#pragma once
// The command ids of the menu resources: the one home of each number, used by the menu
// tables, the windows that handle the commands and the tests that choose them.

namespace talvikko::menu_id {

// "mainmenu", the main window's menu bar.
namespace main {
inline constexpr int kNew = 1101, kOpen = 1102, kSave = 1103, kSaveAs = 1104, kImport = 1105,
                     kExport = 1106, kExit = 1107;
inline constexpr int kAncestorTree = 1201, kDescendantTree = 1202, kCombinationTree = 1203;
inline constexpr int kStatistics = 1301;
inline constexpr int kPersons = 1401, kFamilies = 1404;
inline constexpr int kGeneralSetup = 1501, kDateConversion = 1502, kDataValidation = 1503;
inline constexpr int kPrintouts = 1601;
inline constexpr int kHelpIndex = 1901, kIntroduction = 1902, kAbout = 1903;
}  // namespace main

// "treewindowmenu", the tree window's bar.
namespace tree_window {
inline constexpr int kExit = 100, kOverview = 101, kHelp = 999;
}  // namespace tree_window

// "treeprintmenu", the tree print window's bar.
namespace tree_print {
inline constexpr int kPrint = 100, kPrintSetup = 101, kFontSetup = 102, kExit = 103, kHelp = 999;
}  // namespace tree_print

// "listwindowmenu", the printout window's bar.
namespace list_window {
inline constexpr int kPrint = 100, kPrintSetup = 101, kFontSetup = 102, kExit = 103, kWriteToFile = 104,
                     kInformation = 105, kHelp = 999;
}  // namespace list_window

// "statwindowmenu", the statistics window's bar.
namespace stat_window {
inline constexpr int kExit = 100;
}  // namespace stat_window

// "TEXTEDITMENU", the source dialog's edit commands.
namespace text_edit {
inline constexpr int kCut = 24320, kCopy = 24321, kPaste = 24322, kUndo = 24325;
}  // namespace text_edit

// The pop-up menus of the person lists: the four sort choices of a list (first to first + 3)
// and of a drop-down picker, and the moves of a spouse or child row.
namespace person_popup {
inline constexpr int kFirstListSort = 401;
inline constexpr int kFirstComboSort = 201;
inline constexpr int kMoveUp = 401, kMoveDown = 402;
}  // namespace person_popup

}  // namespace talvikko::menu_id
