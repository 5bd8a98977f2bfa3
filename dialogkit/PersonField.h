#pragma once
// The person fields of the family relations dialog (the individual, the father and the
// mother): an edit that shows one person by name, or "????", from which the person is dragged
// and onto which persons are dropped. The right button on the parent fields asks the dialog to
// switch between the natural and the adoptive parents (ctl::family_edit::kSwitchParents).

#include "platform/Controls.h"
#include "model/AppState.h"

namespace talvikko {

class PersonField : public EditControl {
  Q_OBJECT
 public:
  // textLength: the size of the text buffer (100 in the family relations dialog).
  PersonField(QWidget* parent, const ControlTemplate& t, AppState& state, int textLength);

  // Keeps the person (or none) and shows its name, or "????" for none.
  void ShowPerson(Person* person);
  Person* ShownPerson() const { return person_; }

  // The dialog's cursor change around a drag: kind 0 the arrow, 1 "moveman", 2 the text I-beam.
  // In every case the field lets go of the mouse: until the button is pressed again, moving
  // it no longer selects text.
  void ChangeCursor(int kind);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  // On the father and mother fields: asks the dialog to switch to the other parents.
  void SwitchParents();

  AppState& state_;
  Person* person_ = nullptr;
  bool hasMouse_ = false;  // a press of the field's own that a move may go on with
};

}  // namespace talvikko
