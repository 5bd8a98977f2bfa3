#pragma once
// Menu bars from menu resources, for frame windows and for dialogs whose template names a menu.

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenuBar;

namespace talvikko {

struct MenuResource;

// The bar's commands by id, for graying items and changing their texts.
using MenuActions = std::vector<std::pair<int, QAction*>>;

// Fills the bar with the menu's items: pop-ups become drop-down menus, right-aligned items stand
// in a bar of their own at the right corner, and the blank spacer (id 0) is grayed. Choosing an
// item hands its id to `send`.
MenuActions FillMenuBar(QMenuBar& bar, const MenuResource& menu, const std::function<void(int)>& send);

}  // namespace talvikko
