#include "gedcom/Ansel.h"

#include <array>

#include "platform/Codepage.h"

namespace talvikko {
namespace {

// Stands for a byte ANSEL leaves undefined: the code page rule makes it "?".
constexpr char32_t kUndefined = 0xFFFD;

// The special characters 0xA1-0xCF as Unicode; 0 where ANSEL defines none. Both 0xC7 (the
// later standard) and 0xCF (the GEDCOM extension) are the German sharp s.
constexpr std::array<char32_t, 0x2F> kSpecials = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE,  // A1-AA
    0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE,  // AB-B4
    0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1,  // B5-BE
    0x25A0, 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC,  // BF-C8
    0,      0,      0,      0,      0x1D49, 0x1D52, 0x00DF};                         // C9-CF

// The diacritics 0xE0-0xFE as Unicode combining marks; 0 where ANSEL defines none (and 0xFF).
constexpr std::array<char32_t, 0x20> kDiacritics = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313, 0};      // F8-FF

constexpr unsigned char kFirstSpecial = 0xA1;
constexpr unsigned char kFirstDiacritic = 0xE0;

// The non-sort marks around a title's leading article and the two joiners show nothing.
bool IsInvisibleMark(unsigned char c) { return c == 0x88 || c == 0x89 || c == 0x8D || c == 0x8E; }

char32_t UnicodeOf(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size() && kSpecials[c - kFirstSpecial] != 0)
    return kSpecials[c - kFirstSpecial];
  return kUndefined;
}

// Each character of the ANSEL text in Unicode order, given to `add`: a letter, then the
// diacritics written before it; diacritics with no letter after them follow `bareBase`.
template <class Add>
void ForEachCharacter(std::string_view ansel, char32_t bareBase, Add add) {
  std::array<char32_t, 8> marks{};
  std::size_t markCount = 0;
  auto addMarks = [&] {
    for (std::size_t i = 0; i < markCount; ++i) add(marks[i]);
    markCount = 0;
  };
  for (const char ch : ansel) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsInvisibleMark(c)) continue;
    if (c >= kFirstDiacritic && kDiacritics[c - kFirstDiacritic] != 0) {
      if (markCount < marks.size()) marks[markCount++] = kDiacritics[c - kFirstDiacritic];
      continue;
    }
    add(UnicodeOf(c));
    addMarks();
  }
  if (markCount > 0) {
    add(bareBase);
    addMarks();
  }
}

// A diacritic standing alone is written on a no-break space.
constexpr char32_t kNoBreakSpace = 0x00A0;

}  // namespace

std::string AnselToAnsi(std::string_view ansel, int* replaced) {
  std::string out;
  out.reserve(ansel.size());
  AnsiComposer composer(out);
  ForEachCharacter(ansel, kUndefined, [&](char32_t c) { composer.Add(c); });
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

std::u32string AnselToUnicode(std::string_view ansel) {
  std::u32string out;
  out.reserve(ansel.size());
  ForEachCharacter(ansel, kNoBreakSpace, [&](char32_t c) { out += c; });
  return out;
}

}  // namespace talvikko
