// How a file's bytes are read as text: the encoding found from the bytes (marks, the first
// "0" in either byte order), UTF-16 decoded whatever the CHAR line says, every kind of line
// end, and one family written in four encodings giving the same database.

#include "gedcom/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomImport.h"
#include "model/DatabaseFile.h"

namespace talvikko {
namespace {

using test::BytesOf;
using test::Ged;

// UTF-8 text as UTF-16 bytes in the given order, with a byte-order mark when asked.
std::string Utf16(std::string_view utf8, bool bigEndian, bool mark) {
  std::u32string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if (c >= 0x10000) {
      units += static_cast<char32_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char32_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += c;
    }
  }
  if (mark) units.insert(units.begin(), 0xFEFF);
  std::string bytes;
  for (const char32_t u : units) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

TEST(TextEncoding, FoundFromTheBytes) {
  const std::string head = Ged({"0 HEAD"});
  const struct {
    std::string_view what;
    std::string bytes;
    Encoding encoding;
  } cases[] = {
      {"eight-bit", head, Encoding::kBytes},
      {"a UTF-8 mark", "\xEF\xBB\xBF" + head, Encoding::kUtf8WithMark},
      {"a little-endian mark", Utf16(head, false, true), Encoding::kUtf16LittleEndian},
      {"a big-endian mark", Utf16(head, true, true), Encoding::kUtf16BigEndian},
      {"little-endian without a mark", Utf16(head, false, false), Encoding::kUtf16LittleEndian},
      {"big-endian without a mark", Utf16(head, true, false), Encoding::kUtf16BigEndian},
      {"little-endian after blank lines", Utf16("\r\n  \r\n" + head, false, false), Encoding::kUtf16LittleEndian},
      {"big-endian after blank lines", Utf16("\r\n " + head, true, false), Encoding::kUtf16BigEndian},
      {"an odd final byte", Utf16(head, false, false) + "\x0A", Encoding::kUtf16LittleEndian},
      {"UTF-32 with a mark", std::string("\xFF\xFE\0\0" "0\0\0\0", 8), Encoding::kUtf32},
      {"UTF-32 big-endian with a mark", std::string("\0\0\xFE\xFF" "\0\0\0" "0", 8), Encoding::kUtf32},
      {"UTF-32 without a mark", std::string("0\0\0\0 \0\0\0", 8), Encoding::kUtf32},
      {"big-endian UTF-32 without a mark", std::string("\0\0\0" "0\0\0\0 ", 8), Encoding::kUtf32},
      {"no text", "", Encoding::kBytes},
      {"no zero first", "x\0y\0", Encoding::kBytes},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectEncoding(BytesOf(c.bytes)), c.encoding) << c.what;
}

TEST(TextEncoding, Utf16IsDecodedToUtf8) {
  // A letter beyond the basic plane comes as a pair; a surrogate alone, or a high one with no
  // low one after it, is no character.
  const std::string pair = Utf16("a\xF0\x9F\x98\x80" "b", false, false);
  EXPECT_EQ(Utf16ToUtf8(BytesOf(pair), false), "a\xF0\x9F\x98\x80" "b");
  EXPECT_EQ(Utf16ToUtf8(BytesOf(std::string("\0a\xDC\0\0b", 6)), true), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Utf16ToUtf8(BytesOf(std::string("a\0\0\xD8" "b\0", 6)), false), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Utf16ToUtf8(BytesOf(std::string("a\0\0\xD8", 4)), false), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(BytesOf(Utf16("\xC3\xA9\xE2\x82\xAC", true, false) + "x"), true), "\xC3\xA9\xE2\x82\xAC");
  const DecodedText marked(BytesOf(Utf16(Ged({"0 HEAD"}), false, true)));
  EXPECT_EQ(marked.text(), "0 HEAD\r\n");
  EXPECT_EQ(marked.setOfTheBytes(), CharacterSet::kUtf8);
}

// The import reads UTF-16 whatever the header's CHAR line says, and takes any line end.
TEST(TextEncoding, Utf16FilesImportWhateverTheirCharLineAndLineEnds) {
  for (std::string_view charset : {"UNICODE", "ANSEL", "IBMPC", "ANSI"}) {
    for (std::string_view end : {"\r\n", "\n", "\r", "\n\r"}) {
      std::string text;
      for (std::string_view line : {"0 HEAD", "1 CHAR ", "0 @S1@ SUBM", "1 NAME L\xC3\xA9" "a", "0 @I1@ INDI",
                                    "1 NAME Ren\xC3\xA9" "e /Bront\xC3\xAB/", "1 NOTE a", "2 CONT b", "0 TRLR"})
        text.append(line).append(line == "1 CHAR " ? charset : "").append(end);
      for (const bool bigEndian : {false, true}) {
        const std::string bytes = Utf16(text, bigEndian, false) + "\x01";  // and a stray odd byte
        const ImportResult r = ImportGedcom(BytesOf(bytes), Settings());
        const std::string trace = std::string(charset) + (bigEndian ? " BE" : " LE");
        ASSERT_EQ(r.personCount, 1) << trace;
        EXPECT_EQ(r.persons.At(0).Name(), "Ren\xE9" "e Bront\xEB") << trace;
        EXPECT_EQ(ItemText(r.persons.At(0), 18, false), "a\r\nb") << trace;
        EXPECT_EQ(r.sentBy, "L\xE9" "a") << trace;
        EXPECT_EQ(r.unknownCount(), 0) << trace;
      }
    }
  }
}

// One family written in UTF-8, ANSEL, UTF-16 little-endian and big-endian gives databases
// that are the same to the byte.
TEST(TextEncoding, OneFamilyInFourEncodingsGivesOneDatabase) {
  auto family = [](std::string_view charset, std::string_view bronte, std::string_view dvorak,
                   std::string_view lukasz) {
    return Ged({"0 HEAD", "1 CHAR " + std::string(charset), "0 @I1@ INDI", "1 NAME Patrick /" + std::string(bronte) + "/",
                "1 SEX M", "1 BIRT", "2 PLAC " + std::string(dvorak), "1 FAMS @F1@", "0 @I2@ INDI",
                "1 NAME " + std::string(lukasz), "1 SEX F", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@",
                "1 MARR", "2 PLAC " + std::string(bronte), "0 TRLR"});
  };
  // Brontë, Dvořák and Łukasz; in UTF-8 the ë written as e and a combining diaeresis.
  const std::string utf8 = family("UTF-8", "Bronte\xCC\x88", "Dvo\xC5\x99\xC3\xA1k", "\xC5\x81ukasz");
  const std::string files[] = {
      utf8,
      family("ANSEL", "Bront\xE8" "e", "Dvo\xE9r\xE2" "ak", "\xA1ukasz"),
      Utf16(family("UNICODE", "Bront\xC3\xAB", "Dvo\xC5\x99\xC3\xA1k", "\xC5\x81ukasz"), false, false),
      Utf16(family("UNICODE", "Bront\xC3\xAB", "Dvo\xC5\x99\xC3\xA1k", "\xC5\x81ukasz"), true, true),
  };
  std::vector<std::vector<uint8_t>> databases;
  for (const std::string& file : files) {
    const ImportResult r = ImportGedcom(BytesOf(file), Settings());
    EXPECT_EQ(r.unknownCount(), 0);
    EXPECT_EQ(r.replacedCharacters, 2);  // ř and Ł
    databases.push_back(DatabaseFileBytes(r.persons, r.families));
  }
  const ImportResult first = ImportGedcom(BytesOf(utf8), Settings());
  EXPECT_EQ(first.persons.At(0).Name(), "Patrick Bront\xEB");
  EXPECT_EQ(ItemText(first.persons.At(0), 3, false), "Dvor\xE1k");
  EXPECT_EQ(first.persons.At(1).Name(), "Lukasz");
  for (std::size_t i = 1; i < databases.size(); ++i) EXPECT_EQ(databases[i], databases[0]) << "file " << i;
}

}  // namespace
}  // namespace talvikko
