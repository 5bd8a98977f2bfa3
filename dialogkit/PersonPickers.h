#pragma once
// The person pickers: a list box and a drop-down combo box of all persons in one of the four
// sort orders, which the user changes from a pop-up menu for as long as the picker lives.
// Line i of the control belongs to entry i of the picker's sorted list.

#include <cstdint>

#include "dialogkit/PickerEntries.h"
#include "platform/Controls.h"

namespace talvikko {

class PersonPickerList : public ListBoxControl {
  Q_OBJECT
 public:
  // With dragging (the family relations dialog's list of all persons) the list is also a
  // drag source and a drop target.
  enum class Dragging { Off, On };

  PersonPickerList(QWidget* parent, const ControlTemplate& t, AppState& state, Dragging dragging = Dragging::Off);

  int16_t sortKind() const { return entries_.sortKind(); }
  // The dialog refills when it opens and whenever persons have changed.
  void Refill();
  // None while no line is selected.
  Person* SelectedPerson() const;
  // The dialog's cursor change around a drag: kind 1 "moveman", kinds 0 and 2 the arrow. The
  // list keeps following the mouse.
  void ChangeCursor(int kind);

 protected:
  // The right button does not select; its release opens the list sort menu (menu_id::person_popup).
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // The menu key (or Shift+F10, through the dialog) opens the sort menu too.
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  AppState& state_;
  PickerEntries entries_;
  Dragging dragging_;
};

class PersonPickerCombo : public ComboBoxControl {
  Q_OBJECT
 public:
  // textLength: the size of the edit part's text buffer (80 in the program's dialogs). The
  // combo fills itself here, when its dialog sets it up.
  PersonPickerCombo(QWidget* parent, const ControlTemplate& t, AppState& state, int textLength);

  int16_t sortKind() const { return entries_.sortKind(); }
  void Refill();
  Person* SelectedPerson() const;

 protected:
  // On the edit part: the right button pressed opens the picker sort menu (menu_id::person_popup); a double-click on
  // the chosen name is reported to the dialog as the list's double-click (notification 2),
  // since a drop-down list closes on the first click and never sees a second one.
  bool eventFilter(QObject* watched, QEvent* e) override;
  // The menu key (or Shift+F10, through the dialog) in the edit part opens the sort menu too.
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  PickerEntries entries_;
};

}  // namespace talvikko
