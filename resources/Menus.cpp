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
           {"&Help", 0, {{"&Index", 1901}, {"I&ntroduction", 1902}, {"&About Talvikko", 1903}}, true},
       }},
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
