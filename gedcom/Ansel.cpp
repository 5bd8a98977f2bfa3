#include "gedcom/Ansel.h"

#include <array>
#include <optional>

#include "platform/Codepage.h"

namespace talvikko {
namespace {

// The special characters 0xA1-0xCF as Unicode; 0 where ANSEL defines none. Both 0xC7 (the
// later standard) and 0xCF (the GEDCOM extension) are the German sharp s.
constexpr std::array<char16_t, 0x2F> kSpecials = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE,  // A1-AA
    0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE,  // AB-B4
    0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1,  // B5-BE
    0x25A0, 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC,  // BF-C8
    0,      0,      0,      0,      0x1D49, 0x1D52, 0x00DF};                         // C9-CF

constexpr unsigned char kFirstSpecial = 0xA1;
// From here on the bytes are diacritics, which come before their letter.
constexpr unsigned char kFirstDiacritic = 0xE0;

// The non-sort marks around a title's leading article and the two joiners show nothing.
bool IsInvisibleMark(unsigned char c) { return c == 0x88 || c == 0x89 || c == 0x8D || c == 0x8E; }

// The ANSI letters a diacritic makes of the base letters, position by position.
struct Composition {
  unsigned char diacritic;
  std::string_view bases;
  std::string_view letters;
};

constexpr std::array<Composition, 8> kCompositions = {{
    {0xE1, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},                  // grave
    {0xE2, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},        // acute
    {0xE3, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},                  // circumflex
    {0xE4, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},                                      // tilde
    {0xE8, "AEIOUYaeiouy", "\xC4\xCB\xCF\xD6\xDC\x9F\xE4\xEB\xEF\xF6\xFC\xFF"},        // umlaut
    {0xE9, "SZsz", "\x8A\x8E\x9A\x9E"},                                                // caron
    {0xEA, "Aa", "\xC5\xE5"},                                                          // ring
    {0xF0, "Cc", "\xC7\xE7"},                                                          // cedilla
}};

// The ANSI byte of an ANSEL character that is not a diacritic, or none.
std::optional<unsigned char> AnsiOfCharacter(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size()) {
    const char16_t unicode = kSpecials[c - kFirstSpecial];
    if (unicode != 0) return UnicodeToAnsi(unicode);
  }
  return std::nullopt;
}

std::optional<unsigned char> Compose(unsigned char diacritic, unsigned char base) {
  for (const Composition& c : kCompositions) {
    if (c.diacritic != diacritic) continue;
    const std::size_t at = c.bases.find(static_cast<char>(base));
    if (at == std::string_view::npos) break;
    return static_cast<unsigned char>(c.letters[at]);
  }
  return std::nullopt;
}

}  // namespace

std::string AnselToAnsi(std::string_view ansel) {
  std::string out;
  out.reserve(ansel.size());
  int diacritics = 0;
  unsigned char diacritic = 0;
  for (const char ch : ansel) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsInvisibleMark(c)) continue;
    if (c >= kFirstDiacritic) {
      diacritic = c;
      ++diacritics;
      continue;
    }
    std::optional<unsigned char> letter = AnsiOfCharacter(c);
    if (letter && diacritics > 0) letter = diacritics == 1 ? Compose(diacritic, *letter) : std::nullopt;
    out += static_cast<char>(letter.value_or('?'));
    diacritics = 0;
  }
  if (diacritics > 0) out += '?';
  return out;
}

}  // namespace talvikko
