// The character sets of other programs' files: ANSEL with its diacritics before the letter,
// and the names a header's CHAR line may give.

#include "gedcom/Ansel.h"

#include <gtest/gtest.h>

#include "gedcom/CharacterSet.h"

namespace talvikko {
namespace {

TEST(Ansel, CombinesDiacriticsWithTheFollowingLetter) {
  const struct {
    std::string_view ansel;
    std::string_view ansi;
    int replaced = 0;
  } cases[] = {
      {"plain ASCII 123", "plain ASCII 123"},
      {"Ren\xE2" "e", "Ren\xE9"},                 // acute + e
      {"\xE1" "A\xE3o\xE4n\xEA" "a", "\xC0\xF4\xF1\xE5"},  // grave A, circumflex o, tilde n, ring a
      {"Bront\xE8" "e", "Bront\xEB"},            // umlaut + e
      {"\xE8y\xE8Y", "\xFF\x9F"},                // ÿ and Ÿ
      {"Fran\xF0" "cois", "Fran\xE7ois"},        // cedilla
      {"\xE9S\xE9z", "\x8A\x9E"},                // caron gives Š and ž
      // No ANSI letter for these: the base letter stands for the whole letter.
      {"\xE2n", "n", 1},                          // acute n
      {"Dvo\xE9r\xE2" "ak", "Dvor\xE1k", 1},     // caron r, acute a
      {"\xE2\xE8u", "u", 1},                       // two diacritics
      {"\xE2\xA5", "\xC6", 1},                     // a diacritic on a special letter that has no room for it
      {"end\xE2", "end?", 1},                     // a diacritic with nothing after it
      // Special letters.
      {"\xA2\xB2\xA5\xB5\xA6\xB6", "\xD8\xF8\xC6\xE6\x8C\x9C"},
      {"\xC7\xCF\xA4\xB4\xBA", "\xDF\xDF\xDE\xFE\xF0"},
      {"\xC3\xAA\xC0\xC5\xC6\xB9\xC8", "\xA9\xAE\xB0\xBF\xA1\xA3\x80"},
      {"\xA1\xB1\xB8\xA3", "LliD", 4},           // Ł ł ı Đ have no ANSI form
      {"\x80\xAF\xCD", "???", 3},                 // bytes ANSEL leaves undefined; a midline e
      // The non-sort marks show nothing.
      {"\x88The\x89 Book", "The Book"},
  };
  for (const auto& c : cases) {
    int replaced = 0;
    EXPECT_EQ(AnselToAnsi(c.ansel, &replaced), c.ansi) << c.ansel;
    EXPECT_EQ(replaced, c.replaced) << c.ansel;
  }
}

// For the screen nothing is composed or replaced: each letter comes with its diacritics after
// it as combining marks, whatever ANSI could hold.
TEST(Ansel, ReadsAsUnicodeWithTheMarksAfterTheLetter) {
  const struct {
    std::string_view ansel;
    std::u32string_view unicode;
  } cases[] = {
      {"plain ASCII 123", U"plain ASCII 123"},
      {"Bront\xE8" "e", U"Bronte\u0308"},
      {"Dvo\xE9r\xE2" "ak", U"Dvor\u030Ca\u0301k"},
      {"\xE2\xE8u", U"u\u0301\u0308"},          // two diacritics keep their order
      {"end\xE2", U"end\u00A0\u0301"},          // a diacritic with nothing after it stands alone
      {"\xA1\xB1\xB8\xA3", U"\u0141\u0142\u0131\u0110"},
      {"\x80\xAF\xC9\xCD", U"\uFFFD\uFFFD\uFFFD\u1D49"},  // bytes ANSEL leaves undefined; a midline e
      {"\x88The\x89 Book", U"The Book"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnselToUnicode(c.ansel), c.unicode) << c.ansel;
}

TEST(CharacterSet, NamesFromTheHeader) {
  EXPECT_EQ(CharacterSetNamed("IBMPC"), CharacterSet::kOem);
  EXPECT_EQ(CharacterSetNamed("ibmpc  "), CharacterSet::kOem);
  EXPECT_EQ(CharacterSetNamed("UTF-8"), CharacterSet::kUtf8);
  EXPECT_EQ(CharacterSetNamed("Ansel"), CharacterSet::kAnsel);
  EXPECT_EQ(CharacterSetNamed("ANSI"), std::nullopt);
  EXPECT_EQ(CharacterSetNamed("ASCII"), std::nullopt);
  EXPECT_EQ(CharacterSetNamed(""), std::nullopt);
  EXPECT_EQ(CharacterSetNamed(" IBMPC"), std::nullopt);
}

TEST(CharacterSet, ConvertsEachSetToAnsi) {
  EXPECT_EQ(ConvertToAnsi(CharacterSet::kAnsi, "Br\xEB"), "Br\xEB");
  EXPECT_EQ(ConvertToAnsi(CharacterSet::kOem, "Br\x89nte"), "Br\xEBnte");
  EXPECT_EQ(ConvertToAnsi(CharacterSet::kUtf8, "Br\xC3\xABnte \xE2\x82\xAC \xC5\x81"), "Br\xEBnte \x80 L");
  EXPECT_EQ(ConvertToAnsi(CharacterSet::kAnsel, "Bront\xE8" "e"), "Bront\xEB");
}

}  // namespace
}  // namespace talvikko
