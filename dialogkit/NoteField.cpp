#include "dialogkit/NoteField.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace talvikko {

NoteField::NoteField(QWidget* parent, const ControlTemplate& t, int textLength) : MultiLineEditControl(parent, t) {
  SetCapacity(textLength);
}

void NoteField::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && !(e->modifiers() & Qt::ControlModifier)) {
    // A paragraph break is a CR LF in the field's text; Shift does not make it a soft break.
    QTextCursor caret = textCursor();
    caret.insertText(QStringLiteral("\n"));
    setTextCursor(caret);
    e->accept();
    return;
  }
  MultiLineEditControl::keyPressEvent(e);
}

void NoteField::focusInEvent(QFocusEvent* e) {
  MultiLineEditControl::focusInEvent(e);
  QTextCursor start = textCursor();
  start.movePosition(QTextCursor::Start);
  setTextCursor(start);
}

}  // namespace talvikko
