#pragma once
// The tree setup: the dialog of the Trees menu in which the user picks the proband, the data
// lines of the boxes, the number of generations and whether the tree goes to the screen or
// the printer. It stays open after OK, so every OK opens one more tree.

#include "dialogkit/DialogBase.h"
#include "model/Settings.h"
#include "trees/TreeKind.h"

namespace talvikko {

class App;
class PersonPickerCombo;

class TreeSetupDialog : public DialogBase {
  Q_OBJECT
 public:
  TreeSetupDialog(QWidget* parent, App& app, TreeKind kind);

  TreeKind kind() const { return kind_; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  void Ok();

  App& app_;
  TreeKind kind_;
  // The kind's flag set in the settings, read and written in place.
  TreeItemFlags& flags_;
  PersonPickerCombo* proband_ = nullptr;
};

}  // namespace talvikko
