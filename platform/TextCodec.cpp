#include "platform/TextCodec.h"

#include <QList>

#include "platform/Codepage.h"

namespace talvikko {

QString FromAnsi(std::string_view ansi) {
  QString out;
  out.reserve(static_cast<qsizetype>(ansi.size()));
  for (const char ch : ansi) out += QChar(static_cast<char16_t>(AnsiToUnicode(static_cast<unsigned char>(ch))));
  return out;
}

std::string ToAnsi(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t c : text.toUcs4()) out += AnsiOrQuestionMark(c);
  return out;
}

}  // namespace talvikko
