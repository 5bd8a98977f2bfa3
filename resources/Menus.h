#pragma once
// The menu resources of both programs: bars, pop-ups and their command ids.

#include <string_view>
#include <vector>

namespace talvikko {

struct MenuItem {
  std::string_view text;          // with & before the mnemonic letter
  int id = 0;                     // command id; 0 for a pop-up or the blank spacer " "
  std::vector<MenuItem> popup;    // the items of a pop-up menu; empty for a command
  bool rightAligned = false;      // stands at the right end of the menu bar (Help)
  std::string_view shortcut;      // the key that gives the command too ("Ctrl+S"), or none
};

struct MenuResource {
  std::string_view name;
  std::vector<MenuItem> items;
};

// The menu resource of that name (compared without regard to case), or nullptr.
const MenuResource* FindMenu(std::string_view name);

}  // namespace talvikko
