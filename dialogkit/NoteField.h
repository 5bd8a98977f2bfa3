#pragma once
// The multi-line field for addresses, notes and sources: Enter starts a new line there
// instead of pressing the dialog's default button, and entering the field puts the caret at
// the start of the text with nothing selected.

#include "platform/Controls.h"

namespace talvikko {

class NoteField : public MultiLineEditControl {
  Q_OBJECT
 public:
  // textLength: the size of the text buffer (16000 in the program's dialogs).
  NoteField(QWidget* parent, const ControlTemplate& t, int textLength);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
};

}  // namespace talvikko
