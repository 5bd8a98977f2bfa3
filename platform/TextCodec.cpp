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

std::string ToAnsi(const QString& text, int* replaced) {
  const QList<uint> ucs4 = text.toUcs4();
  std::string out;
  out.reserve(static_cast<std::size_t>(ucs4.size()));
  AnsiComposer composer(out);
  for (const uint c : ucs4) composer.Add(c);
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

}  // namespace talvikko
