/*
 * Builds a menu bar from the resource a dialog's template names and makes room for it. The
 * controls must exist before the call, since only those present are moved down; the dialog then
 * grows by the same height.
 */
#include "entry/DialogMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Dialog.h"
#include "platform/TextCodec.h"
#include "resources/Menus.h"

namespace talvikko {

QMenuBar* AttachMenuBar(Dialog& dialog) {
  const std::string_view name = dialog.Template().menu;
  const MenuResource* menu = name.empty() ? nullptr : FindMenu(name);
  if (!menu) return nullptr;

  auto* bar = new QMenuBar(&dialog);
  auto addCommand = [&dialog](auto* target, const MenuItem& item) {
    QAction* action = target->addAction(FromAnsi(item.text));
    // The id is copied because the action outlives this loop; with the dialog as context, the
    // connection ends when the dialog is destroyed.
    QObject::connect(action, &QAction::triggered, &dialog, [&dialog, id = item.id] { dialog.SendCommand(id); });
  };
  for (const MenuItem& item : menu->items) {
    if (item.popup.empty()) {
      addCommand(bar, item);
      continue;
    }
    QMenu* popup = bar->addMenu(FromAnsi(item.text));
    for (const MenuItem& sub : item.popup) addCommand(popup, sub);
  }

  // The template places the controls in the client area, which starts below the menu bar.
  const int height = bar->sizeHint().height();
  // Direct children are enough: deeper widgets move along with their parents.
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != bar) control->move(control->pos() + QPoint(0, height));
  }
  const QSize client = dialog.size();
  bar->setGeometry(0, 0, client.width(), height);
  dialog.setFixedSize(client.width(), client.height() + height);
  return bar;
}

}  // namespace talvikko
