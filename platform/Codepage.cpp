/*
 * Converts between code page 1252 and Unicode, brings UTF-8 and code page 437 texts into 1252, and
 * upper-cases 1252 text. The converters of whole texts into ANSI feed an AnsiComposer, which holds
 * a letter back until the next letter or Finish shows that no more marks follow; without Finish
 * the last letter would be lost. Flush then takes the letter apart with Decompose, tries to join
 * it again with Composed, and otherwise falls back to a plainer letter or "?" and counts a
 * replacement.
 */
#include "platform/Codepage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/LetterTables.h"

namespace talvikko {
namespace {

// Stands for a character that could not be decoded, or the missing letter before a mark.
constexpr char32_t kNoLetter = 0xFFFD;

// Bytes 0x80-0x9F of code page 1252; undefined positions keep their own value.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80-0xFF of code page 437.
constexpr std::array<char16_t, 128> kOemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

bool IsCombiningMark(char32_t c) {
  if (c < 0x300) return false;
  const auto marks = letters::CombiningMarks();
  // The search finds the first range that starts after c, so only the range before it can hold c.
  // This needs the ranges sorted by their first character and not overlapping.
  const auto it = std::upper_bound(marks.begin(), marks.end(), c,
                                   [](char32_t x, const letters::MarkRange& r) { return x < r.first; });
  return it != marks.begin() && c <= std::prev(it)->last;
}

// A character as its base letter and marks: itself and none when it does not decompose.
struct Decomposed {
  char32_t base;
  char32_t firstMark = 0;
  int marks = 0;
  bool byLikeness = false;
};

Decomposed Decompose(char32_t c) {
  if (const auto ansi = UnicodeToAnsi(c)) {
    // This table is ordered by base and mark, as Composed needs it, so finding a byte in it takes
    // a walk from the start.
    for (const letters::AnsiLetter& a : letters::AnsiLetters())
      if (a.ansi == *ansi) return {a.base, a.mark, 1};
    return {c};
  }
  const auto all = letters::Letters();
  const auto it = std::lower_bound(all.begin(), all.end(), c, [](const letters::Letter& l, char32_t x) { return l.code < x; });
  if (it == all.end() || it->code != c) return {c};
  // The flag keeps Flush from taking the base for an exact form: with no marks and no flag, the
  // base would be written without being counted as replaced.
  if (it->marks == letters::kByLikeness) return {it->base, 0, 0, true};
  return {it->base, it->firstMark, it->marks};
}

// The ANSI letter of a base letter with one mark, if the code page has it.
std::optional<unsigned char> Composed(char32_t base, char32_t mark) {
  const auto all = letters::AnsiLetters();
  const auto it = std::lower_bound(all.begin(), all.end(), std::pair(base, mark), [](const letters::AnsiLetter& a, const auto& key) {
    return std::pair(a.base, a.mark) < key;
  });
  if (it == all.end() || it->base != base || it->mark != mark) return std::nullopt;
  return it->ansi;
}

}  // namespace

char32_t AnsiToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kAnsiHigh[c - 0x80];
  return c;
}

char32_t OemToUnicode(unsigned char c) { return c < 0x80 ? c : kOemHigh[c - 0x80]; }

std::optional<unsigned char> UnicodeToAnsi(char32_t c) {
  // These ranges have the same values in both sets. The rest is searched in the table: 0x20AC
  // stands at index 0 and gives byte 0x80.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kAnsiHigh.size(); ++i) {
    if (kAnsiHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

void AnsiComposer::Add(char32_t c) {
  if (IsCombiningMark(c)) {
    if (!pending_) {  // a mark with no letter before it
      pending_ = true;
      letter_ = kNoLetter;
    }
    // Only the first mark is kept, because Flush looks for a composed form only when there is one
    // mark in all; for more, the count is enough.
    if (marks_++ == 0) firstMark_ = c;
    return;
  }
  Flush();
  pending_ = true;
  letter_ = c;
}

void AnsiComposer::Finish() { Flush(); }

void AnsiComposer::Flush() {
  if (!pending_) return;
  pending_ = false;
  // The count must start at zero for the next letter. firstMark_ needs no reset, since the next
  // first mark overwrites it.
  const int extraMarks = std::exchange(marks_, 0);
  const std::optional<unsigned char> own = UnicodeToAnsi(letter_);
  if (own && extraMarks == 0) {
    out_ += static_cast<char>(*own);
    return;
  }
  // The letter as its base and all its marks, its own and those written after it.
  Decomposed d = Decompose(letter_);
  // A mark of the letter's own comes before the written ones. firstMark_ may be left from an
  // earlier letter here, but then the total below is 0 and it is not read.
  if (d.marks == 0) d.firstMark = firstMark_;
  if (!d.byLikeness) {
    const int marks = d.marks + extraMarks;
    // e and a written acute make one mark, and Composed finds é. With é and a further mark the
    // total is 2, so there is no whole form: é is written without the extra mark and counted as
    // replaced.
    const std::optional<unsigned char> whole =
        marks == 1 ? Composed(d.base, d.firstMark) : marks == 0 ? UnicodeToAnsi(d.base) : std::nullopt;
    if (whole) {
      out_ += static_cast<char>(*whole);
      return;
    }
  }
  ++replaced_;
  // An ANSI letter keeps its own form and loses the marks it cannot carry.
  const std::optional<unsigned char> base = own ? own : UnicodeToAnsi(d.base);
  out_ += base ? static_cast<char>(*base) : '?';
}

std::string UnicodeToAnsiText(std::u32string_view text, int* replaced) {
  std::string out;
  out.reserve(text.size());
  AnsiComposer composer(out);
  for (const char32_t c : text) composer.Add(c);
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (const char ch : ansi) {
    const char32_t c = AnsiToUnicode(static_cast<unsigned char>(ch));
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three bytes are enough, as the code page's characters all lie below 0x10000. The euro sign
      // 0x20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8, int* replaced) {
  std::string out;
  out.reserve(utf8.size());
  AnsiComposer composer(out);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      composer.Add(kNoLetter);  // a stray continuation byte or an invalid lead byte
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Stops at the first byte that is not a continuation and leaves it for the next round: E2 82
    // 41 gives one undecodable character and then "A", so a broken sequence does not swallow the
    // letter after it.
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) break;
      c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    composer.Add(j - i == static_cast<std::size_t>(extra) + 1 ? c : kNoLetter);  // or a truncated sequence
    i = j;
  }
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

std::string OemToAnsi(std::string_view oem, int* replaced) {
  std::string out;
  out.reserve(oem.size());
  AnsiComposer composer(out);
  for (const char ch : oem) composer.Add(OemToUnicode(static_cast<unsigned char>(ch)));
  composer.Finish();
  if (replaced) *replaced += composer.replaced();
  return out;
}

std::string AnsiUpper(std::string_view ansi) {
  std::string out(ansi);
  for (char& ch : out) {
    const auto b = static_cast<unsigned char>(ch);
    // Small letters 0xE0-0xFE lie 0x20 above their capitals, except that 0xF7 is the division
    // sign. ß (0xDF) lies outside the range and stays as it is.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
      ch = static_cast<char>(b - 0x20);
    } else if (b == 0x9A || b == 0x9C || b == 0x9E) {  // š œ ž
      ch = static_cast<char>(b - 0x10);
    } else if (b == 0xFF) {  // ÿ
      // Taking off 0x20 would give 0xDF, which is ß; the capital Ÿ is at 0x9F.
      ch = static_cast<char>(0x9F);
    }
  }
  return out;
}

}  // namespace talvikko
