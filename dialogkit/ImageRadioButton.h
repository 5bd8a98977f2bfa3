#pragma once
// The program's radio button: three states drawn from the control strip, switched on by a
// click or Space. A button of a RadioGroup leaves the unchecking of the others and the report
// to the dialog to its group, and the arrow keys go from it to the next or previous button
// of its group and choose that one.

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
  // A grayed button cannot be chosen.
  void Click() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void RepaintImageColumn();
  // The button of the group that can be chosen (shown, enabled, not grayed) next after this
  // one (step 1) or before it (-1) in the dialog's order; none at either end.
  ImageRadioButton* Neighbour(int step) const;

  QPointer<RadioGroup> group_;
};

}  // namespace talvikko
