#pragma once
// The edit field of the data dialogs: F1-F8 put the function-key texts in (Ctrl+F1-F8 store
// the field's text there), and a date field checks its text as a date whenever the text is
// read. Tab and Shift+Tab leave it for the dialog's next or previous tab stop, as from every
// control of a dialog.

#include <QWidget>
#include <string>

#include "platform/Controls.h"
#include "model/AppState.h"

namespace talvikko {

class EntryField : public EditControl {
  Q_OBJECT
 public:
  // The field accepts capacity − 1 characters.
  EntryField(QWidget* parent, const ControlTemplate& t, AppState& state, int capacity);

  // Set by the owning dialog for its date fields.
  bool checksDate = false;

  // The text for a reader whose buffer holds bufferSize bytes (so at most bufferSize − 1
  // characters). A date field hands back the normalized date; a date that does not fit opens
  // the date error dialog, and the reader gets what the user settled on there. Reading changes
  // nothing: neither the data nor the field's modified state, and the field goes on showing
  // what the user typed.
  std::string ReadText(int bufferSize);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::string CheckedDateText();

  AppState& state_;
};

}  // namespace talvikko
