#include "platform/HoldableText.h"

#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/Codepage.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

bool TypedTextFits(const QString& typed) {
  for (const char32_t c : typed.toUcs4())
    if (c >= 0x20 && !UnicodeToAnsi(c)) return false;
  return true;
}

QString HoldableText(const QString& text, int& replaced) {
  int now = 0;
  const std::string ansi = ToAnsi(text, &now);
  if (now == 0) return text;
  replaced += now;
  return FromAnsi(ansi);
}

void ReportReplacedCharacters(QWidget* field, int replaced) {
  if (replaced == 0) return;
  // After the insertion: a message box in the middle of a paste would run the dialog's loop
  // while the field is still changing its text.
  QTimer::singleShot(0, field, [field, replaced] {
    Seam().MessageBox(field->window(),
                      FromAnsi(LoadText(text_id::kCharactersReplaced)) + QString::number(replaced),
                      FromAnsi(LoadText(text_id::kMessageCaption)), MessageIcon::Information, MessageButtons::Ok);
  });
}

}  // namespace talvikko
