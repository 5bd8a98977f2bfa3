#pragma once
// The installer's main window (MAINWIN): it copies the files of a distribution folder into
// the destination folder and asks the Program Manager, over DDE, for a menu folder with an
// item that starts the installed program.

#include <QPointer>
#include <QString>

#include "dialogkit/DialogBase.h"

namespace talvikko {

class InstallerWindow : public DialogWindowBase {
  Q_OBJECT
 public:
  InstallerWindow();

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t& result) override;
  // Closing ends the conversation with the Program Manager.
  void closeEvent(QCloseEvent* e) override;

 private:
  void Install();
  // Copies every ordinary file of the source but the installer itself; false (after saying
  // why) when the destination cannot be made or a file cannot be copied.
  bool CopyFiles(const QString& source, const QString& destination);
  bool Refuse(int textId, const QString& detail);
  void SendProgmanCommand(const QString& command);
  void Connect();
  QString FolderOf(int editId) const;

  bool connected_ = false;         // a conversation with the Program Manager exists
  QPointer<QWidget> programManager_;  // the window that answered
};

}  // namespace talvikko
