#pragma once
// The about box of the main window (OMTALVIK_F): the product name, the version and the icon.

#include "platform/Dialog.h"
#include "resources/ids/ShellIds.h"

namespace talvikko {

class AboutBox : public Dialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent) : Dialog(parent, "OMTALVIK_F") {}

 protected:
  void SetupWindow() override { SetItemText(ctl::omtalvik_f::kVersion, "Version 1.00"); }
};

}  // namespace talvikko
