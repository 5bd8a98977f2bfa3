#include "dates/EntryField.h"

#include <QKeyEvent>
#include <vector>

#include "dates/DateCheck.h"
#include "dates/DateErrorDialog.h"
#include "platform/Dialog.h"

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
  std::string text = CheckedDateText();
  state_.db.dataChanged = true;
  ClearModified();
  return CutToBuffer(std::move(text), bufferSize);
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

// Tab is the field's own key, so that it moves through the tab stops of the dialog's
// template in their order, as the dialogs of the program expect.
bool EntryField::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier) {
      MoveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return EditControl::event(e);
}

void EntryField::keyPressEvent(QKeyEvent* e) {
  if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F8) {
    std::string& slot = state_.functionKeyTexts.at(static_cast<std::size_t>(e->key() - Qt::Key_F1));
    if (e->modifiers() & Qt::ControlModifier) {
      slot = ReadText(kFunctionKeyBuffer);
    } else {
      SetText(slot);
      state_.db.dataChanged = true;
    }
  }
  EditControl::keyPressEvent(e);
}

void EntryField::MoveFocus(bool forward) {
  Dialog* dialog = OwningDialog(this);
  if (!dialog) {
    focusNextPrevChild(forward);
    return;
  }
  // The tab stops in template order, wrapping round; hidden and grayed controls are passed by.
  std::vector<QWidget*> stops;
  int own = -1;
  for (const int id : dialog->ItemIds()) {
    QWidget* w = dialog->Item(id);
    const auto* control = dynamic_cast<const ControlBase*>(w);
    if (w == this) own = static_cast<int>(stops.size());
    if (w == this || (control && (control->controlStyle() & kWsTabStop) && w->isEnabled() && !w->isHidden()))
      stops.push_back(w);
  }
  if (own < 0 || stops.size() < 2) return;
  const int n = static_cast<int>(stops.size());
  stops[static_cast<std::size_t>((own + (forward ? 1 : n - 1)) % n)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace talvikko
