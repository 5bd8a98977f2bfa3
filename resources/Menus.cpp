// The menu resources of both programs as data: the main menu bar with its pop-ups and the
// command bars of the tree, tree print, printout and statistics windows and the source dialog.

#include "resources/Menus.h"

#include "resources/ResourceName.h"

namespace talvikko {
namespace {

const std::vector<MenuResource>& Menus() {
  static const std::vector<MenuResource> menus = {
      {"mainmenu",
       {
           {"&File",
            0,
            {{"&New", 1101}, {"&Open...", 1102}, {"&Save", 1103}, {"Save &As...", 1104},
             {"&Import...", 1105}, {"E&xport...", 1106}, {"&Exit", 1107}}},
           {"&Data", 0, {{"&Persons...", 1401}, {"&Families...", 1404}}},
           {"&Trees",
            0,
            {{"&Ancestor tree...", 1201}, {"&Descendant tree...", 1202}, {"&Combination tree...", 1203}}},
           {"&Statistics", 1301},
           {"&Printouts", 1601},
           {"&Maintenance",
            0,
            {{"&General setup...", 1501}, {"&Date-conversion...", 1502}, {"Data-&validation", 1503}}},
           {"&Help", 0, {{"&Index", 1901}, {"I&ntroduction", 1902}, {"&About Talvikko", 1903}}, true},
       }},
      {"treewindowmenu",
       {
           {"&Exit", 100},
           {"&Overview", 101},
           {"&Help", 999, {}, true},
           {" ", 0},  // blank spacer at the end of the bar; it does nothing
       }},
      {"treeprintmenu",
       {
           {"&Exit", 103},
           {"&Print", 100},
           {"Print &Setup", 101},
           {"&Font Setup", 102},
           {"&Help", 999, {}, true},
           {" ", 0},
       }},
      {"listwindowmenu",
       {
           {"&Exit", 103},
           {"&Print", 100},
           {"&Write to file", 104},
           {"Print-&setup", 101},
           {"&Font-setup", 102},
           {"&Information", 105},
           {"&Help", 999, {}, true},
           {" ", 0},
       }},
      {"statwindowmenu", {{"&Exit", 100}}},
      {"TEXTEDITMENU", {{"&Undo", 24325}, {"&Cut", 24320}, {"C&opy", 24321}, {"&Paste", 24322}}},
  };
  return menus;
}

}  // namespace

const MenuResource* FindMenu(std::string_view name) {
  for (const auto& m : Menus()) {
    if (SameResourceName(m.name, name)) return &m;
  }
  return nullptr;
}

}  // namespace talvikko
