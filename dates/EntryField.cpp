#include "dates/EntryField.h"

#include <QKeyEvent>

#include "dates/DateCheck.h"
#include "dates/DateErrorDialog.h"

namespace talvikko {
namespace {

// A date field hands at most this many of its characters to the check.
constexpr std::size_t kDateTextLength = kDateCheckTextSize - 1;
// Ctrl+F1-F8 read the field into a buffer of this size: a slot gets at most 98 characters.
constexpr int kFunctionKeyBuffer = 99;

std::string CutToBuffer(std::string text, int bufferSize) {
  const std::size_t room = bufferSize > 0 ? static_cast<std::size_t>(bufferSize - 1) : 0;
  if (text.size() > room) text.resize(room);
  return text;
}

}  // namespace

EntryField::EntryField(QWidget* parent, const ControlTemplate& t, AppState& state, int capacity)
    : EditControl(parent, t), state_(state) {
  SetCapacity(capacity);
}

std::string EntryField::ReadText(int bufferSize) {
  if (!checksDate) return CutToBuffer(Text(), bufferSize);
  return CutToBuffer(CheckedDateText(), bufferSize);
}

std::string EntryField::CheckedDateText() {
  DateCheck check;
  check.inFormat = state_.settings.dateFormat;
  check.outFormat = state_.settings.dateFormat;
  check.text = Text().substr(0, kDateTextLength);
  if (CheckDate(check, state_.dateRules)) return check.result;
  DateErrorDialog dialog(window(), check, state_.dateRules);
  if (dialog.Execute() == DateErrorDialog::kAccepted) return check.text;
  return check.result;
}

void EntryField::keyPressEvent(QKeyEvent* e) {
  if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F8) {
    std::string& slot = state_.functionKeyTexts.at(static_cast<std::size_t>(e->key() - Qt::Key_F1));
    if (e->modifiers() & Qt::ControlModifier) {
      slot = ReadText(kFunctionKeyBuffer);
    } else {
      // The inserted text is the user's edit: the form's commit stores it.
      SetText(slot);
      setModified(true);
    }
  }
  EditControl::keyPressEvent(e);
}

}  // namespace talvikko
