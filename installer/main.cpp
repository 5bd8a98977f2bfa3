// talvins: the installer of Talvikko.

#include <QApplication>

#include "installer/InstallerWindow.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("talvins"));
  talvikko::InstallerWindow window;
  window.Create();
  qapp.exec();
  return 0;
}
