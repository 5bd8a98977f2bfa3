// talvik: the genealogy program.

#include <QApplication>
#include <QFont>

#include "shell/Application.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sukuri"));
  QApplication::setDesktopFileName(QStringLiteral("talvikko"));
  // The program ends when its main window closes, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

  talvikko::App app;
  talvikko::MainWindow window(app);
  QObject::connect(&window, &talvikko::MainWindow::Closed, &qapp, &QApplication::quit, Qt::QueuedConnection);
  window.show();
  qapp.exec();
  return 0;
}
