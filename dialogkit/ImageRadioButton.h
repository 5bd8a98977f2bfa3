#pragma once
// The program's radio button: three states drawn from the control strip, switched on by a
// click. A button of a RadioGroup leaves the unchecking of the others and the report to the
// dialog to its group.

#include <QPointer>

#include "dialogkit/ImageButton.h"
#include "dialogkit/RadioGroup.h"

namespace talvikko {

class ImageRadioButton : public ImageButton {
  Q_OBJECT
 public:
  ImageRadioButton(QWidget* parent, const ControlTemplate& t, RadioGroup* group = nullptr);

  // Switching a grouped button on is choosing it in its group.
  void SetState(int v) override;
  // What the dialog's check-state message does: a grayed button keeps its state.
  void SetCheckState(int state) override;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void RepaintImageColumn();

  QPointer<RadioGroup> group_;
};

}  // namespace talvikko
