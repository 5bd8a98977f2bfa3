#include "dialogkit/ImageCheckBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Messages.h"

namespace talvikko {

ImageCheckBox::ImageCheckBox(QWidget* parent, const ControlTemplate& t) : ImageButton(parent, t, 8, 44) {
  // A click does not take the focus (pressing the mouse does nothing); Tab does.
  setFocusPolicy(Qt::TabFocus);
}

void ImageCheckBox::mouseReleaseEvent(QMouseEvent* e) {
  if (IsLeftReleaseOver(e)) FlipState();
  e->accept();
}

void ImageCheckBox::keyPressEvent(QKeyEvent* e) {
  // Space acts on release; every other key is the dialog's (Enter, Escape).
  if (e->key() == Qt::Key_Space) {
    e->accept();
  } else {
    e->ignore();
  }
}

void ImageCheckBox::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    FlipState();
    e->accept();
  } else {
    e->ignore();
  }
}

void ImageCheckBox::focusInEvent(QFocusEvent*) { SetFocusFlag(true); }

void ImageCheckBox::focusOutEvent(QFocusEvent*) {
  SetFocusFlag(false);
  Notify(this, notify::kKillFocus);
}

}  // namespace talvikko
