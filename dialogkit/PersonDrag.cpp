/*
 * Drags a person between controls by messages to their dialog: a move with the left button held
 * posts the start, a release posts the drop. Whether a drag is running is asked of the dialog
 * through PersonDragHost, so the functions here keep no state.
 */
#include "dialogkit/PersonDrag.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>

#include "platform/Bitmaps.h"
#include "platform/Messages.h"

namespace talvikko {

bool PointerOver(const QWidget* control, const QMouseEvent& e) {
  return control->rect().contains(control->mapFromGlobal(e.globalPosition()).toPoint());
}

bool DragActive(const QObject* dialog) {
  const auto* host = dynamic_cast<const PersonDragHost*>(dialog);
  return host && host->DragActive();
}

void StartDragOnMove(const QMouseEvent& e, QObject* dialog, int id, Person* person) {
  // Moves keep coming while the button is held; once the host reports a drag, they post nothing
  // more.
  if (!(e.buttons() & Qt::LeftButton) || DragActive(dialog) || !person || !dialog) return;
  PostMessage(dialog, wm::kDragStart, static_cast<uintptr_t>(id), reinterpret_cast<intptr_t>(person));
}

void DropOnRelease(const QMouseEvent& e, QWidget* control, QObject* dialog, int id) {
  if (e.button() != Qt::LeftButton || !DragActive(dialog)) return;
  if (PointerOver(control, e)) {
    if (dialog) PostMessage(dialog, wm::kDragDrop, static_cast<uintptr_t>(id), 0);
    return;
  }
  // Qt sends the release to the control where the button was pressed, so it is handed on to the
  // widget under the pointer. If that one calls DropOnRelease too, it finds the pointer over
  // itself and posts the drop with its own id.
  const QPointF global = e.globalPosition();
  QWidget* top = control->window();
  QWidget* under = top->childAt(top->mapFromGlobal(global).toPoint());
  if (!under) under = top;
  QMouseEvent passed(QEvent::MouseButtonRelease, under->mapFromGlobal(global), global, Qt::LeftButton, e.buttons(),
                     e.modifiers());
  QCoreApplication::sendEvent(under, &passed);
}

QCursor DragCursor(int kind, bool textField) {
  if (kind == 1) return LoadCursor("moveman");
  if (kind == 2 && textField) return QCursor(Qt::IBeamCursor);
  return QCursor(Qt::ArrowCursor);
}

void ChangeListCursor(QAbstractScrollArea& list, int kind) {
  const QCursor cursor = DragCursor(kind, false);
  list.setCursor(cursor);
  // A cursor set on the viewport would hide the list's own, so both are changed.
  list.viewport()->setCursor(cursor);
}

}  // namespace talvikko
