#pragma once
// What the code page layer knows of Unicode letters, generated from the Unicode data by
// tools/make-letter-tables.py: the combining marks, the letters outside the code page with
// their base letters, and the code page's own letters that are a base letter with one mark.

#include <cstdint>
#include <span>

namespace talvikko::letters {

struct MarkRange {
  char32_t first, last;
};

// A letter without an ANSI form whose base letter has one. It decomposes into the base and
// `marks` combining marks, the first of them `firstMark`; or it resembles the base letter
// without decomposing into it (L with stroke, dotless i), marked by kByLikeness.
inline constexpr uint8_t kByLikeness = 0xFF;
struct Letter {
  char32_t code, base, firstMark;
  uint8_t marks;
};

// An ANSI letter made of a base letter and one mark (e and acute make the byte 0xE9).
struct AnsiLetter {
  char32_t base, mark;
  unsigned char ansi;
};

// Each sorted by its first field (the letters by code, the ANSI letters by base and mark).
std::span<const MarkRange> CombiningMarks();
std::span<const Letter> Letters();
std::span<const AnsiLetter> AnsiLetters();

}  // namespace talvikko::letters
