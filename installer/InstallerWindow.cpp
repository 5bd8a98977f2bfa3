#include "installer/InstallerWindow.h"

#include <QDir>

#include "platform/TextCodec.h"

namespace talvikko {

InstallerWindow::InstallerWindow() : DialogWindowBase(nullptr, "MAINWIN") {}

void InstallerWindow::SetupWindow() {
  SetItemText(103, ToAnsi(QDir::home().filePath(QStringLiteral("TALVIK"))));
  SetItemText(104, ToAnsi(QDir::currentPath()));
}

void InstallerWindow::OnCommand(int id, int, uint32_t) {
  // "&Continue" copies the files and makes the menu entry once the installer is built; for now
  // only "&Exit" and closing the window act.
  if (id == 102 || id == 2) close();
}

}  // namespace talvikko
