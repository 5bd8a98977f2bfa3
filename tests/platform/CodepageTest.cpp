#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include "platform/LogFont.h"

namespace talvikko {
namespace {

TEST(Codepage, AnsiAndUnicodeCorrespondBothWays) {
  // Every byte maps to a character that maps back to the same byte.
  for (int b = 0; b < 256; ++b) {
    const char32_t c = AnsiToUnicode(static_cast<unsigned char>(b));
    ASSERT_EQ(UnicodeToAnsi(c), static_cast<unsigned char>(b)) << b;
  }
  EXPECT_EQ(AnsiToUnicode(0x83), U'\u0192');  // the birth mark ƒ
  EXPECT_EQ(AnsiToUnicode(0x86), U'\u2020');  // the death mark †
  EXPECT_EQ(UnicodeToAnsi(U'\u0394'), std::nullopt);  // Greek Delta has no ANSI form
}

TEST(Codepage, Utf8ToAnsiKeepsNationalLettersAndMarksTheRest) {
  struct Case {
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"S\xC3\xB8ren \xC3\x85gren", "S\xF8ren \xC5gren"},  // Søren Ågren
      {"\xE2\x82\xAC 5", "\x80 5"},                        // the euro sign is byte 0x80
      {"\xCE\x94x", "?x"},                                 // Δ has no form
      {"\xF0\x9F\x98\x80", "?"},                           // four-byte character
      {"a\xC3", "a?"},                                     // truncated sequence
      {"\x80z", "?z"},                                     // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
  EXPECT_EQ(AnsiToUtf8("S\xF8ren \x86"), "S\xC3\xB8ren \xE2\x80\xA0");
}

// The one rule for every text from outside: composed letters, base letters for what the code
// page cannot hold, "?" for the rest, and a count of what was replaced.
TEST(Codepage, LettersTheCodePageCannotHoldBecomeTheirBaseLetters) {
  const struct {
    std::u32string text;
    std::string ansi;
    int replaced;
  } cases[] = {
      {U"\u0141ukasz \u017B\u00F3\u0142\u0107", "Lukasz Z\xF3lc", 4},    // Łukasz Żółć
      {U"Anton\u00EDn Dvo\u0159\u00E1k", "Anton\xEDn Dvor\xE1k", 1},     // Antonín Dvořák
      {U"\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432", "???? ??????", 10},  // Иван Петров
      {U"Bronte\u0308", "Bront\xEB", 0},              // e and a combining diaeresis make ë
      {U"Dvor\u030Ca\u0301k", "Dvor\xE1k", 1},      // r and a caron: r; a and an acute: á
      {U"\u212Bngstr\u00F6m", "\xC5ngstr\xF6m", 0},  // the Angstrom sign is Å
      {U"\u00E9\u0323", "\xE9", 1},                  // é keeps its form, the dot below goes
      {U"\u1EA5", "a", 1},                            // a with circumflex and acute
      {U"\u0301x", "?x", 1},                          // a mark with no letter before it
      {U"\u20AC \u2020 \u0192", "\x80 \x86 \x83", 0},  // euro, dagger and florin are in the code page
      {U"\u2248 \U0001F600", "? ?", 2},
  };
  for (const auto& c : cases) {
    int replaced = 0;
    EXPECT_EQ(UnicodeToAnsiText(c.text, &replaced), c.ansi) << c.ansi;
    EXPECT_EQ(replaced, c.replaced) << c.ansi;
  }
  int replaced = 0;
  EXPECT_EQ(Utf8ToAnsi("Dvo\xC5\x99\xC3\xA1k, Bronte\xCC\x88", &replaced), "Dvor\xE1k, Bront\xEB");
  EXPECT_EQ(replaced, 1);
}

TEST(Codepage, OemLettersBecomeTheirAnsiForms) {
  // Code page 437: 0x86 å, 0x91 æ, 0x8F Å, 0x94 ö; box drawing 0xC4 has no ANSI form.
  EXPECT_EQ(OemToAnsi("\x86\x91\x8F\x94"), "\xE5\xE6\xC5\xF6");
  EXPECT_EQ(OemToAnsi("a\xC4z"), "a?z");
  EXPECT_EQ(OemToAnsi("plain"), "plain");
}

TEST(Codepage, UpperCaseCoversTheNationalLetters) {
  EXPECT_EQ(AnsiUpper("/home/anna/sl\xE6gt.gen"), "/HOME/ANNA/SL\xC6GT.GEN");
  EXPECT_EQ(AnsiUpper("\xF7\xFF\x9A"), "\xF7\x9F\x8A");  // ÷ stays, ÿ → Ÿ, š → Š
}

TEST(LogFontRecord, FiftyBytesRoundTrip) {
  LogFont f = LogFont::Make(-42, 700, "ARIAL");
  f.italic = 1;
  f.faceName[20] = 'x';  // bytes after the terminating zero are kept as they were
  const auto bytes = f.ToBytes();
  EXPECT_EQ(bytes[0], 0xD6);  // -42 little-endian
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(bytes[8], 700 & 0xFF);
  EXPECT_EQ(bytes[10], 1);
  EXPECT_EQ(bytes[18], 'A');
  EXPECT_EQ(LogFont::FromBytes(bytes), f);
  EXPECT_EQ(LogFont::FromBytes(bytes).Face(), "ARIAL");
}

}  // namespace
}  // namespace talvikko
