#pragma once
// Character sets: records hold Windows ANSI (code page 1252) bytes. These conversions serve
// the screen boundary (Unicode), GEDCOM files of other programs (UTF-8, OEM code page 437)
// and upper-casing as the window system does it.

#include <optional>
#include <string>
#include <string_view>

namespace talvikko {

// The Unicode character of a Windows ANSI byte. The five bytes the code page leaves undefined
// map to the control characters of the same value, as the window system does.
char32_t AnsiToUnicode(unsigned char c);

// The Windows ANSI byte of a Unicode character, or none when the code page has no form of it.
std::optional<unsigned char> UnicodeToAnsi(char32_t c);
// The same byte as a character of a text, "?" when the code page has no form of it.
char AnsiOrQuestionMark(char32_t c);

// Whole texts. Characters without an ANSI form become "?".
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

// OEM (code page 437) bytes to ANSI; characters without an ANSI form become "?".
std::string OemToAnsi(std::string_view oem);

// Upper case of an ANSI text, national letters of the code page included.
std::string AnsiUpper(std::string_view ansi);

// Upper case of the letters a-z alone, for keys and words that fold nothing else.
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether two words are the same when the letters a-z are folded to upper case.
constexpr bool AsciiSameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace talvikko
