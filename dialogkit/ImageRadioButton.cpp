#include "dialogkit/ImageRadioButton.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "platform/Dialog.h"

namespace talvikko {
namespace {

// Right and Down go forward, Left and Up back; any other key is no move.
int ArrowStep(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down: return 1;
    case Qt::Key_Left:
    case Qt::Key_Up: return -1;
    default: return 0;
  }
}

}  // namespace

ImageRadioButton::ImageRadioButton(QWidget* parent, const ControlTemplate& t, RadioGroup* group)
    : ImageButton(parent, t, 47, 24), group_(group) {}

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

void ImageRadioButton::Click() {
  if (GetState() != 2) SetState(1);
}

// As with the toolkit's radio buttons the neighbour is chosen first and then takes the focus,
// so the focus stays in the group whatever the dialog does with the choice; at either end the
// key goes on to the dialog.
void ImageRadioButton::keyPressEvent(QKeyEvent* e) {
  const int step = ArrowStep(e->key());
  if (step == 0 || !group_) {
    ImageButton::keyPressEvent(e);
    return;
  }
  const QPointer<ImageRadioButton> next = Neighbour(step);
  if (!next) {
    e->ignore();
    return;
  }
  next->Click();
  if (next) next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  e->accept();
}

ImageRadioButton* ImageRadioButton::Neighbour(int step) const {
  const Dialog* dialog = OwningDialog(this);
  if (!dialog || !group_) return nullptr;
  std::vector<int> ids = dialog->ItemIds();
  if (step < 0) std::reverse(ids.begin(), ids.end());
  const auto self = std::find(ids.begin(), ids.end(), id());
  if (self == ids.end()) return nullptr;
  for (auto it = self + 1; it != ids.end(); ++it) {
    if (!group_->Holds(*it)) continue;
    auto* button = qobject_cast<ImageRadioButton*>(dialog->Item(*it));
    if (button && button->isEnabled() && !button->isHidden() && button->GetState() != 2) return button;
  }
  return nullptr;
}

void ImageRadioButton::RepaintImageColumn() { update(0, 0, BoxSize() + 2, height()); }

}  // namespace talvikko
