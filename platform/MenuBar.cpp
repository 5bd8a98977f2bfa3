#include "platform/MenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/TextCodec.h"
#include "resources/Menus.h"

namespace talvikko {

MenuActions FillMenuBar(QMenuBar& bar, const MenuResource& menu, const std::function<void(int)>& send) {
  MenuActions actions;
  QMenuBar* right = nullptr;  // items at the right end of the bar
  auto add = [&](auto* target, const MenuItem& item) {
    QAction* a = target->addAction(FromAnsi(item.text));
    if (item.id == 0) {
      a->setEnabled(false);  // the blank spacer
      return;
    }
    // Shown beside the item in the menu; it acts while the window of the menu is active.
    if (!item.shortcut.empty()) a->setShortcut(QKeySequence(FromAnsi(item.shortcut), QKeySequence::PortableText));
    QObject::connect(a, &QAction::triggered, &bar, [send, id = item.id] { send(id); });
    actions.emplace_back(item.id, a);
  };
  for (const MenuItem& item : menu.items) {
    QMenuBar* target = &bar;
    if (item.rightAligned) {
      if (!right) {
        right = new QMenuBar(&bar);
        bar.setCornerWidget(right, Qt::TopRightCorner);
      }
      target = right;
    }
    if (item.popup.empty()) {
      add(target, item);
      continue;
    }
    QMenu* popup = target->addMenu(FromAnsi(item.text));
    for (const MenuItem& sub : item.popup) add(popup, sub);
  }
  return actions;
}

}  // namespace talvikko
