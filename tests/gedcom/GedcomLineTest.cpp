// Lines and their parts: level, cross-reference, tag code and value, and how a file's text
// falls into lines.

#include "gedcom/GedcomLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvikko {
namespace {

TEST(GedcomLine, PartsOfALine) {
  const struct {
    std::string_view text;
    int level;
    std::string_view reference;
    int tagCode;
    std::string_view value;
  } cases[] = {
      {"0 HEAD", 0, "", tag::kHead, ""},
      {"0 @I1@ INDI", 0, "I1", tag::kIndi, ""},
      {"1 FAMS @F2@", 1, "F2", tag::kFams, ""},
      {"  2   DATE   1 JAN 1900  ", 2, "", tag::kDate, "1 JAN 1900  "},
      {"1 name John /Smith/", 1, "", tag::kName, "John /Smith/"},
      {"1 Conc more", 1, "", tag::kConc, "more"},
      {"1 CONC", 1, "", tag::kConc, ""},
      {"1 _UID 12 34", 1, "", tag::kUnknown, "12 34"},
      {"1 NOTE @N1@ text", 1, "N1", tag::kNote, "text"},
      {"0 @N1@ NOTE @x@", 0, "N1", tag::kNote, "@x@"},
      {"1 CONT", 1, "", tag::kCont, ""},
      {"2 CONT ", 2, "", tag::kCont, ""},
      // A doubled "@" begins a text that itself begins with "@".
      {"1 HUSB @@", 1, "", tag::kHusb, "@"},
      {"1 NOTE @@home @x@", 1, "", tag::kNote, "@home @x@"},
      {"0 @I_a_cross_reference_of_30@ INDI", 0, "I_a_cross_reference_of_30", tag::kIndi, ""},
      {"0 INDIVIDUALS_AND_MORE x", 0, "", tag::kUnknown, "x"},
      // A continuation keeps every character after the one blank that ends its tag.
      {"3 CONC  de Bruce ", 3, "", tag::kConc, " de Bruce "},
      {"3 CONT   indented", 3, "", tag::kCont, "  indented"},
      {"3 CONT @not a pointer@", 3, "", tag::kCont, "@not a pointer@"},
      // Levels go up to 99.
      {"10 NOTE x", 10, "", tag::kNote, "x"},
      {"99 CONC x", 99, "", tag::kConc, "x"},
      {"100 NOTE x", kNoLevel, "", tag::kUnknown, ""},
      // A tab is no blank.
      {"1\tNAME x", 1, "", tag::kUnknown, "x"},
      // Cross-references that are never closed make the line unusable.
      {"0 @I1 INDI", 0, "", tag::kUnknown, ""},
      {"1 FAMS @F1", 1, "", tag::kUnknown, ""},
      {"X 1 NAME", kNoLevel, "", tag::kUnknown, ""},
      {"", kNoLevel, "", tag::kUnknown, ""},
  };
  for (const auto& c : cases) {
    const GedcomLine line = ParseGedcomLine(c.text);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.level, c.level) << c.text;
    EXPECT_EQ(line.crossReference, c.reference) << c.text;
    EXPECT_EQ(line.tagCode, c.tagCode) << c.text;
    EXPECT_EQ(line.value, c.value) << c.text;
  }
}

// A text may begin with what looks like a pointer; the text after the tag keeps it.
TEST(GedcomLine, TextAfterTheTagKeepsALeadingPointer) {
  EXPECT_EQ(ParseGedcomLine("1 NOTE  @home@ is where").textAfterTag, "@home@ is where");
  EXPECT_EQ(ParseGedcomLine("1 FAMS @F2@").textAfterTag, "@F2@");
  EXPECT_EQ(ParseGedcomLine("0 @N1@ NOTE text").textAfterTag, "text");
  EXPECT_EQ(ParseGedcomLine("2 CONC  x").textAfterTag, " x");
}

TEST(GedcomLine, BlankLinesAreOnlyBlanks) {
  EXPECT_TRUE(ParseGedcomLine("").IsBlank());
  EXPECT_TRUE(ParseGedcomLine("   ").IsBlank());
  EXPECT_FALSE(ParseGedcomLine(" x ").IsBlank());
}

std::vector<std::string> ReadLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view line;
  for (LineReader reader(text); reader.Next(line);) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, SplitsAtEveryKindOfLineEnd) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\rb\rc\nd\re\r\nf", {"a", "b", "c", "d", "e", "f"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n", {"a"}},
      {"", {}},
      {"\n\r", {""}},
      {"a\n\rb\n\rc\r\nd\re", {"a", "b", "c", "d", "e"}},
      // A Ctrl-Z ends a text file of DOS.
      {"0 HEAD\r\n\x1a", {"0 HEAD"}},
      {"0 HEAD\r\n\x1a" "0 TRLR\r\n", {"0 HEAD"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLines(c.text), c.lines) << c.text;
}

TEST(LineReader, TakesLongLinesWhole) {
  const std::string longLine = "1 NOTE " + std::string(70000, 'x');
  const auto lines = ReadLines(longLine + "\r\n1 NOTE y\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], longLine);
  EXPECT_EQ(lines[1], "1 NOTE y");
}

}  // namespace
}  // namespace talvikko
