/*
 * Notifies the dialog of the lost focus only after the base class has dropped the focus frame.
 */
#include "dialogkit/ImageCheckBox.h"

#include "platform/Messages.h"

namespace talvikko {

ImageCheckBox::ImageCheckBox(QWidget* parent, const ControlTemplate& t) : ImageButton(parent, t, 8, 44) {}

void ImageCheckBox::focusOutEvent(QFocusEvent* e) {
  ImageButton::focusOutEvent(e);
  Notify(this, notify::kKillFocus);
}

}  // namespace talvikko
