#include "dialogkit/ImageRadioButton.h"

#include <QMouseEvent>

namespace talvikko {

ImageRadioButton::ImageRadioButton(QWidget* parent, const ControlTemplate& t, RadioGroup* group)
    : ImageButton(parent, t, 47, 24), group_(group) {
  // Neither the focus nor any key does anything to it.
  setFocusPolicy(Qt::NoFocus);
}

void ImageRadioButton::SetState(int v) {
  StoreState(v);
  if (group_ && v == 1) {
    group_->SelectionChanged(id());
  } else {
    RepaintImageColumn();
  }
}

void ImageRadioButton::SetCheckState(int state) {
  if (GetState() == 2) return;
  StoreState(state);
  RepaintImageColumn();
}

void ImageRadioButton::mouseReleaseEvent(QMouseEvent* e) {
  if (IsLeftReleaseOver(e) && GetState() != 2) SetState(1);
  e->accept();
}

void ImageRadioButton::RepaintImageColumn() { update(0, 0, BoxSize() + 2, height()); }

}  // namespace talvikko
