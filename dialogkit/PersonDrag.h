#pragma once
// Dragging persons between the controls of a dialog (the family relations dialog): a move with
// the left button down starts a drag, the dialog hearing of it as message 2024 (the control's
// id, the Person); a left-button release during a drag is a drop, message 2025 (the id of the
// control under the pointer, 0). The dialog keeps whether a drag is under way and asks its
// controls for the drag cursors.

#include <QCursor>

class QAbstractScrollArea;
class QMouseEvent;
class QObject;
class QWidget;

namespace talvikko {

class Person;

// A dialog whose controls drag persons: its controls ask it whether a drag is under way, so
// that no second drag starts and a release is taken as the drop.
class PersonDragHost {
 public:
  virtual ~PersonDragHost() = default;
  virtual bool DragActive() const = 0;
};

// Whether the dialog is a drag host with a drag under way.
bool DragActive(const QObject* dialog);

// Whether the pointer of a mouse event (which may have been sent to a child such as a list's
// viewport) lies over the control.
bool PointerOver(const QWidget* control, const QMouseEvent& e);

// Posts the drag start to the dialog when the move has the left button down, no drag is
// active and there is a person to drag.
void StartDragOnMove(const QMouseEvent& e, QObject* dialog, int id, Person* person);

// A left-button release while a drag is active: over the control, the dialog gets the drop
// with the control's id; anywhere else the release is handed to the widget under the pointer
// (the dialog itself outside its controls), because Qt keeps giving the mouse to the widget
// that was pressed, where the drop would otherwise land. Other releases are left alone.
void DropOnRelease(const QMouseEvent& e, QWidget* control, QObject* dialog, int id);

// The cursors of a cursor change: kind 1 "moveman"; kind 0 the arrow; kind 2 the text I-beam
// for a text field and the arrow for a list.
QCursor DragCursor(int kind, bool textField);

// A list's cursor change: the cursor of the kind on the list and on its viewport, where the
// pointer is over its lines.
void ChangeListCursor(QAbstractScrollArea& list, int kind);

}  // namespace talvikko
