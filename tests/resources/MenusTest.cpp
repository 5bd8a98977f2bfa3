// The menu resources: lookup by name regardless of case, and command ids that a window can
// tell apart.

#include "resources/Menus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace talvikko {
namespace {

// Each menu name written in a case different from its resource.
constexpr const char* kMenuNames[] = {"MAINMENU",       "TreeWindowMenu", "TREEPRINTMENU",
                                      "ListWindowMenu", "STATWINDOWMENU", "texteditmenu"};

void CollectIds(const std::vector<MenuItem>& items, std::set<int>& seen, const std::string& menu) {
  for (const auto& item : items) {
    if (item.id != 0) {
      EXPECT_TRUE(seen.insert(item.id).second) << menu << ": id " << item.id << " used twice";
    }
    CollectIds(item.popup, seen, menu);
  }
}

TEST(Menus, FoundIgnoringCase) {
  for (const char* name : kMenuNames) {
    const MenuResource* menu = FindMenu(name);
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_FALSE(menu->items.empty()) << name;
  }
  EXPECT_EQ(FindMenu("nosuchmenu"), nullptr);
  EXPECT_EQ(FindMenu(""), nullptr);
}

TEST(Menus, CommandIdsUniqueWithinEachMenu) {
  for (const char* name : kMenuNames) {
    const MenuResource* menu = FindMenu(name);
    ASSERT_NE(menu, nullptr) << name;
    std::set<int> seen;
    CollectIds(menu->items, seen, name);
    EXPECT_FALSE(seen.empty()) << name;
  }
}

}  // namespace
}  // namespace talvikko
