// talvins: the installer of Talvikko.

#include <QApplication>

#include "installer/InstallerWindow.h"
#include "platform/ProgramManager.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("talvins"));
  // Answers the installer's menu commands in the user's application menu.
  talvikko::ProgramManager programManager;
  talvikko::InstallerWindow window;
  window.Create();
  return qapp.exec();
}
