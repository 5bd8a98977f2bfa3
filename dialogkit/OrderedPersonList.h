#pragma once
// The spouses and children lists of the family relations dialog: owner-drawn lines
// of persons, each in the palette colour of the marriage it belongs to, whose order the user
// changes from a pop-up menu ("Move one step up" / "Move one step down") and from which
// persons are dragged. The dialog hears of a move as the command (list id + kMoveCommandOffset) with
// MakeLong(direction 1 up / 2 down, 1-based line).

#include "platform/Controls.h"
#include "model/AppState.h"

namespace talvikko {

inline constexpr int kMoveCommandOffset = 50;

class OrderedPersonList : public ListBoxControl {
  Q_OBJECT
 public:
  OrderedPersonList(QWidget* parent, const ControlTemplate& t, AppState& state);

  // A new last line for the person, drawn in default-palette entry `colour`, which becomes the
  // person's generation; none adds nothing.
  void Add(Person* person, int colour);
  // The person of a line; none beyond the lines.
  Person* PersonAt(int line) const;
  // The dialog's cursor change around a drag: kind 1 "moveman", kinds 0 and 2 the arrow.
  void ChangeCursor(int kind);

  // Emptying the list (ResetContent) draws it anew.
  void reset() override;

 protected:
  // Adding lines draws the list anew.
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // The right button selects on its release, not on its press.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // The menu key (or Shift+F10, through the dialog) opens the move menu for the selected line, as the right
  // button does for the line under the pointer.
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  friend class OrderedLineDelegate;

  // The move menu (menu_id::person_popup) at the list's top-right corner, and the move request it makes.
  void OfferMove();
  // Draws the line anew because the focus or the caret moved (-1: none).
  void FocusDraw(int line);

  AppState& state_;
  // The line last drawn because the focus or the caret moved: while selected it shows yellow
  // on black, until lines are added or the list is emptied and it is drawn anew (-1: none).
  int focusDrawnLine_ = -1;
};

}  // namespace talvikko
