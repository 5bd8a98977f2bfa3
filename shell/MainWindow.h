#pragma once
// The main window: a gray frame window with the logo in its middle, the main menu, and the
// file name of the database in capitals as its caption. Its commands start every part of
// the program; closing it stores its place, offers to save and ends the program. A cancelled
// or failed save keeps it open, also when the desktop session asks the program to end.

#include <QPixmap>

#include "model/DatabaseObserver.h"
#include "platform/Window.h"

class QSessionManager;

namespace talvikko {

class App;

class MainWindow : public Window {
  Q_OBJECT

 public:
  explicit MainWindow(App& app);

  // currentFileName in capitals; the window follows every change of the name.
  void UpdateCaption();

 signals:
  // The window has closed: the program ends.
  void Closed();

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  void Paint(QPainter& painter, const QRect& area) override;
  bool CanClose() override;

 private:
  void SetupWindow();
  // The desktop is logging out: closing as the user would, or cancelling the logout.
  void CommitData(QSessionManager& manager);

  App& app_;
  QPixmap logo_;
  DatabaseWatch captionWatch_;
  bool closed_ = false;
};

}  // namespace talvikko
