#pragma once
// The main window: a gray frame window with the logo in its middle, the main menu, and the
// file name of the database in capitals as its caption. Its commands start every part of
// the program; closing it stores its place, offers to save and ends the program.

#include <QPixmap>

#include "platform/Window.h"

namespace talvikko {

class App;

class MainWindow : public Window {
  Q_OBJECT

 public:
  explicit MainWindow(App& app);

  // currentFileName in capitals.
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

  App& app_;
  QPixmap logo_;
  bool closed_ = false;
};

}  // namespace talvikko
