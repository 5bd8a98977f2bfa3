// The menu resources of both programs as data: the main menu bar with its pop-ups and the
// command bars of the tree, tree print, printout and statistics windows and the source dialog.

#include "resources/Menus.h"

#include "resources/ResourceName.h"
#include "resources/ids/MenuIds.h"

namespace talvikko {
namespace {

namespace mm = menu_id::main;
namespace tw = menu_id::tree_window;
namespace tp = menu_id::tree_print;
namespace lw = menu_id::list_window;
namespace te = menu_id::text_edit;

// Built on the first call and kept for the rest of the run. The vector is const and never changes
// afterwards, so pointers to its entries stay valid, which FindMenu relies on.
const std::vector<MenuResource>& Menus() {
  // The values are positional: text, id, popup, rightAligned, shortcut. To reach a later one the
  // earlier must be filled in, so "&New" gives {} for no pop-up and false for not right-aligned
  // before "Ctrl+N". A pop-up has id 0 and its items third; the main menu's "&Help" adds true
  // after them, while the "&Help" of the tree window is a command with its own id and an empty
  // pop-up.
  static const std::vector<MenuResource> menus = {
      {"mainmenu",
       {
           {"&File",
            0,
            {{"&New", mm::kNew, {}, false, "Ctrl+N"},
             {"&Open...", mm::kOpen, {}, false, "Ctrl+O"},
             {"&Save", mm::kSave, {}, false, "Ctrl+S"},
             {"Save &As...", mm::kSaveAs, {}, false, "Ctrl+Shift+S"},
             {"&Import...", mm::kImport},
             {"E&xport...", mm::kExport},
             {"&Exit", mm::kExit, {}, false, "Ctrl+Q"}}},
           {"&Data", 0, {{"&Persons...", mm::kPersons}, {"&Families...", mm::kFamilies}}},
           {"&Trees",
            0,
            {{"&Ancestor tree...", mm::kAncestorTree},
             {"&Descendant tree...", mm::kDescendantTree},
             {"&Combination tree...", mm::kCombinationTree}}},
           {"&Statistics", mm::kStatistics},
           {"&Printouts", mm::kPrintouts},
           {"&Maintenance",
            0,
            {{"&General setup...", mm::kGeneralSetup},
             {"&Date-conversion...", mm::kDateConversion},
             {"Data-&validation", mm::kDataValidation}}},
           {"&Help",
            0,
            {{"&Index", mm::kHelpIndex, {}, false, "F1"}, {"I&ntroduction", mm::kIntroduction}, {"&About Talvikko", mm::kAbout}},
            true},
       }},
      {"treewindowmenu",
       {
           {"&Exit", tw::kExit},
           {"&Overview", tw::kOverview},
           {"&Help", tw::kHelp, {}, true},
           {" ", 0},  // blank spacer at the end of the bar; it does nothing
       }},
      {"treeprintmenu",
       {
           {"&Exit", tp::kExit},
           {"&Print", tp::kPrint},
           {"Print &Setup", tp::kPrintSetup},
           {"&Font Setup", tp::kFontSetup},
           {"&Help", tp::kHelp, {}, true},
           {" ", 0},
       }},
      {"listwindowmenu",
       {
           {"&Exit", lw::kExit},
           {"&Print", lw::kPrint},
           {"&Write to file", lw::kWriteToFile},
           {"Print-&setup", lw::kPrintSetup},
           {"&Font-setup", lw::kFontSetup},
           {"&Information", lw::kInformation},
           {"&Help", lw::kHelp, {}, true},
           {" ", 0},
       }},
      {"statwindowmenu", {{"&Exit", menu_id::stat_window::kExit}}},
      {"TEXTEDITMENU",
       {{"&Undo", te::kUndo}, {"&Cut", te::kCut}, {"C&opy", te::kCopy}, {"&Paste", te::kPaste}}},
  };
  return menus;
}

}  // namespace

// Compares whole names, ignoring case: "texteditmenu" finds "TEXTEDITMENU", but "mainmen" finds
// nothing. Only the resources' own names are searched, not the texts of their items. The caller
// gets a pointer into the shared table and must not delete it.
const MenuResource* FindMenu(std::string_view name) {
  // Bound by reference, since the address of a copy would dangle once the function returns.
  for (const auto& m : Menus()) {
    if (SameResourceName(m.name, name)) return &m;
  }
  return nullptr;
}

}  // namespace talvikko
