#pragma once
// The installer's main window (MAINWIN): the destination and source folders and the
// buttons to install or leave.

#include "dialogkit/DialogBase.h"

namespace talvikko {

class InstallerWindow : public DialogWindowBase {
  Q_OBJECT
 public:
  InstallerWindow();

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;
};

}  // namespace talvikko
