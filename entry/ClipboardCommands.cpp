#include "entry/ClipboardCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvikko {
namespace {

template <class Edit>
bool Run(Edit& edit, int command) {
  switch (command) {
    case kCmEditUndo: edit.undo(); return true;
    case kCmEditCut: edit.cut(); return true;
    case kCmEditCopy: edit.copy(); return true;
    case kCmEditPaste: edit.paste(); return true;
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
