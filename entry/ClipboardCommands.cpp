/*
 * Turns a menu command id into the matching call on a Qt edit, whose class RunEditCommand finds by
 * casting.
 */
#include "entry/ClipboardCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvikko {
namespace {

// The two edit classes share these method names but no base class that declares them, hence a
// template.
template <class Edit>
bool Run(Edit& edit, int command) {
  switch (command) {
    case menu_id::text_edit::kUndo: edit.undo(); return true;
    case menu_id::text_edit::kCut: edit.cut(); return true;
    case menu_id::text_edit::kCopy: edit.copy(); return true;
    case menu_id::text_edit::kPaste: edit.paste(); return true;
    default: return false;
  }
}

}  // namespace

bool RunEditCommand(QWidget* edit, int command) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) return Run(*line, command);
  if (auto* text = qobject_cast<QPlainTextEdit*>(edit)) return Run(*text, command);
  return false;
}

}  // namespace talvikko
