/*
 * Converts texts between ANSI bytes and Qt's Unicode strings, and file names between Qt and the
 * file system's encoding.
 */
#include "platform/TextCodec.h"

#include <QFile>
#include <QList>
#include <algorithm>

#include "platform/Codepage.h"

namespace talvikko {

QString FromAnsi(std::string_view ansi) {
  // The code page is Latin-1 but for the bytes 0x80-0x9F.
  const bool latin1 = std::none_of(ansi.begin(), ansi.end(), [](char c) {
    // Through unsigned char, since a plain char may be signed and 0x80 would then compare as -128.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b < 0xA0;
  });
  // The short way: here each byte value is its own code point.
  if (latin1) return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
  // Every byte is one character of the basic plane.
  QString out(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
  QChar* put = out.data();
  for (const char ch : ansi) *put++ = QChar(static_cast<char16_t>(AnsiToUnicode(static_cast<unsigned char>(ch))));
  return out;
}

std::string ToAnsi(const QString& text, int* replaced) {
  // Whole code points, so that a character outside the basic plane reaches the composer once and
  // not as two surrogates.
  const QList<uint> ucs4 = text.toUcs4();
  std::string out;
  out.reserve(static_cast<std::size_t>(ucs4.size()));
  AnsiComposer composer(out);
  for (const uint c : ucs4) composer.Add(c);
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

QString FromFileName(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ToFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace talvikko
