#include "dialogkit/PersonField.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "dialogkit/PersonDrag.h"
#include "dialogkit/PersonText.h"
#include "platform/Dialog.h"
#include "resources/ids/EntryIds.h"

namespace talvikko {
namespace {

constexpr int kFatherField = ctl::family_edit::kFather;
constexpr int kMotherField = ctl::family_edit::kMother;

}  // namespace

PersonField::PersonField(QWidget* parent, const ControlTemplate& t, AppState& state, int textLength)
    : EditControl(parent, t), state_(state) {
  SetCapacity(textLength);
}

// The right button has its own meaning on the parent fields and there is no edit menu
// anywhere; from the keyboard, the menu key (or Shift+F10, through the dialog) does what the
// right button does.
void PersonField::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
  if (e->reason() == QContextMenuEvent::Keyboard) SwitchParents();
}

void PersonField::SwitchParents() {
  if (id() != kFatherField && id() != kMotherField) return;
  if (Dialog* dialog = OwningDialog(this)) dialog->SendCommand(ctl::family_edit::kSwitchParents);
}

void PersonField::ShowPerson(Person* person) {
  person_ = person;
  SetText(PersonDisplayText(person));
}

void PersonField::ChangeCursor(int kind) {
  setCursor(DragCursor(kind, true));
  hasMouse_ = false;
}

void PersonField::mousePressEvent(QMouseEvent* e) {
  hasMouse_ = true;
  EditControl::mousePressEvent(e);
}

void PersonField::mouseMoveEvent(QMouseEvent* e) {
  StartDragOnMove(*e, OwningDialog(this), id(), person_);
  if (hasMouse_) EditControl::mouseMoveEvent(e);
}

void PersonField::mouseReleaseEvent(QMouseEvent* e) {
  DropOnRelease(*e, this, OwningDialog(this), id());
  if (e->button() == Qt::RightButton && PointerOver(this, *e)) SwitchParents();
  hasMouse_ = false;
  EditControl::mouseReleaseEvent(e);
}

}  // namespace talvikko
