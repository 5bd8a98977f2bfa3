#include "dialogkit/PersonField.h"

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
  // The right button has its own meaning on the parent fields; no edit menu anywhere.
  setContextMenuPolicy(Qt::NoContextMenu);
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
  if (e->button() == Qt::RightButton && PointerOver(this, *e) && (id() == kFatherField || id() == kMotherField)) {
    if (Dialog* dialog = OwningDialog(this)) dialog->SendCommand(ctl::family_edit::kSwitchParents);
  }
  hasMouse_ = false;
  EditControl::mouseReleaseEvent(e);
}

}  // namespace talvikko
