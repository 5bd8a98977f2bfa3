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

// The Unicode character of an OEM (code page 437) byte.
char32_t OemToUnicode(unsigned char c);

// The Windows ANSI byte of a Unicode character, or none when the code page has no form of it.
std::optional<unsigned char> UnicodeToAnsi(char32_t c);

// Unicode text into the bytes a record holds, by the one rule of the program for every text
// that comes from outside (the screen, a paste, a GEDCOM file): a letter and the combining
// marks after it count as the one letter they make (é written as e and an acute is é, as the
// composed form NFC gives); a character the code page cannot hold becomes its base letter
// where the code page has that (ř → r, Ł → L, ż → z) and "?" otherwise, and each such
// character counts as replaced. Characters are added one by one; Finish writes the last.
class AnsiComposer {
 public:
  explicit AnsiComposer(std::string& out) : out_(out) {}

  void Add(char32_t c);
  void Finish();
  int replaced() const { return replaced_; }

 private:
  void Flush();

  std::string& out_;
  bool pending_ = false;
  char32_t letter_ = 0;  // the character waiting for the marks that follow it
  int marks_ = 0;
  char32_t firstMark_ = 0;
  int replaced_ = 0;
};

// Whole texts by that rule; `replaced`, when given, grows by the characters replaced.
std::string UnicodeToAnsiText(std::u32string_view text, int* replaced = nullptr);
std::string Utf8ToAnsi(std::string_view utf8, int* replaced = nullptr);
// OEM (code page 437) bytes to ANSI.
std::string OemToAnsi(std::string_view oem, int* replaced = nullptr);

std::string AnsiToUtf8(std::string_view ansi);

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
