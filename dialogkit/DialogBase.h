#pragma once
// The two dialog bases of the program: a modal dialog (DialogBase) and a dialog that is a
// modeless window of its own (DialogWindowBase), both with the patterned background of the
// control strip and with their statics and edits of negative id painted by PaintControl.

#include <QBrush>
#include <optional>
#include <string_view>

#include "platform/Dialog.h"

namespace talvikko {

class DialogBase : public Dialog {
  Q_OBJECT
 public:
  DialogBase(QWidget* parent, std::string_view resourceName);
  // A dialog from a template that is not a resource of the program (tests).
  DialogBase(QWidget* parent, const DialogTemplate& dialogTemplate);

  bool PaintControl(QWidget* control, QPainter& painter) override;

 protected:
  // A dialog may fill its background with another brush (the family relations dialog uses
  // plain light gray).
  void SetBackground(const QBrush& brush) { background_ = brush; }
  void paintEvent(QPaintEvent* e) override;

 private:
  std::optional<QBrush> background_;
};

class DialogWindowBase : public DialogBase {
  Q_OBJECT
 public:
  DialogWindowBase(QWidget* parent, std::string_view resourceName);
};

}  // namespace talvikko
