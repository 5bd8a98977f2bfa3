#pragma once
// The program's check box: three states drawn from the control strip, flipped by a click or
// by releasing Space. It tells the dialog nothing but that it lost the focus; dialogs read
// its state.

#include "dialogkit/ImageButton.h"

namespace talvikko {

class ImageCheckBox : public ImageButton {
  Q_OBJECT
 public:
  ImageCheckBox(QWidget* parent, const ControlTemplate& t);

  void Click() override { FlipState(); }

 protected:
  // Also sends the dialog (own id, kill-focus): the person dialog reacts when the sex box is left.
  void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace talvikko
