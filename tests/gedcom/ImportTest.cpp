// The import as a whole: counters, the lines it cannot use as read and as reported, the
// progress, the header's character set and the submitter, refused files, files read part-way
// and the database named after the imported file.

#include "gedcom/GedcomImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomFile.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using Lines = std::vector<std::string>;
using test::BytesOf;
using test::Ged;
using test::Import;
using test::Records;

TEST(Import, CountsAndReportsAsItGoes) {
  const std::string text = Ged({
      "0 HEAD",
      "0 @I1@ INDI",
      "1 _MARK x",
      "0 @I2@ INDI",
      "0 @F1@ FAM",
      "  1 FOO bar  ",
      "0 TRLR",
  });
  std::vector<std::pair<int, int>> progress;
  Lines reported;
  const ImportCallbacks callbacks{
      [&](int done, int total) { progress.emplace_back(done, total); },
      [&](std::string_view line) { reported.emplace_back(line); },
  };
  const ImportResult r = ImportGedcom(BytesOf(text), Settings(), callbacks);
  EXPECT_EQ(r.personCount, 2);
  EXPECT_EQ(r.familyCount, 1);
  EXPECT_EQ(r.persons.count(), 2);
  EXPECT_EQ(r.families.count(), 1);
  EXPECT_EQ(r.unknownLines, (Lines{"1 _MARK x", "  1 FOO bar  "}));
  EXPECT_EQ(r.unknownCount(), 2);
  EXPECT_EQ(reported, r.unknownLines);
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  EXPECT_FALSE(r.refused());
  EXPECT_TRUE(r.readToEnd);
}

TEST(Import, SubmitterNameIsTheSender) {
  const ImportResult r = Import(Ged({"0 HEAD", "1 SOUR PAF", "2 VERS 2.2", "1 DEST X", "1 DATE 1 JAN 1990",
                                     "1 FILE A.GED", "1 CHAR IBMPC", "0 @S1@ SUBM", "1 NAME J\x94rg M\x81ller",
                                     "1 ADDR Street", "1 SUBM"}));
  EXPECT_EQ(r.sentBy, "J\xF6rg M\xFCller");
  EXPECT_EQ(r.unknownCount(), 0);
  EXPECT_EQ(Import(Ged({"0 HEAD", "0 TRLR"})).sentBy, std::nullopt);
}

// Values are converted from the line after the CHAR line on; unusable lines stay as read.
TEST(Import, CharacterSetOfTheHeader) {
  const struct {
    std::string_view charset;
    std::string_view name;  // Brontë in that set
  } cases[] = {
      {"IBMPC", "Bront\x89"},
      {"ibmpc", "Bront\x89"},
      {"UTF-8", "Bront\xC3\xAB"},
      {"ANSEL", "Bront\xE8" "e"},
      {"ANSI", "Bront\xEB"},
  };
  for (const auto& c : cases) {
    const std::string name(c.name);
    const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 NAME " + name, "0 HEAD", "1 CHAR " + std::string(c.charset),
                                       "0 @I2@ INDI", "1 NAME " + name, "1 _X " + name}));
    EXPECT_EQ(r.persons.At(0).Name(), name) << c.charset;
    EXPECT_EQ(r.persons.At(1).Name(), "Bront\xEB") << c.charset;
    EXPECT_EQ(r.unknownLines, Lines{"1 _X " + name}) << c.charset;
  }
}

TEST(Import, ByteOrderMarkMeansUtf8FromTheFirstLine) {
  const std::string text =
      "\xEF\xBB\xBF" + Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Bront\xC3\xAB", "1 OCCU \xE2\x98\x83"});
  const ImportResult r = ImportGedcom(BytesOf(text), Settings());
  EXPECT_EQ(r.unknownCount(), 0);
  EXPECT_EQ(r.persons.At(0).Name(), "Bront\xEB");
  EXPECT_EQ(ItemText(r.persons.At(0), 11, false), "?");
  // The mark holds whatever a CHAR line says.
  for (std::string_view charset : {"ANSI", "ANSEL", "IBMPC"}) {
    const std::string marked =
        "\xEF\xBB\xBF" + Ged({"0 HEAD", "1 CHAR " + std::string(charset), "0 @I1@ INDI", "1 NAME Bront\xC3\xAB"});
    EXPECT_EQ(ImportGedcom(BytesOf(marked), Settings()).persons.At(0).Name(), "Bront\xEB") << charset;
  }
}

// Only a file that begins with a level-0 HEAD line (after a byte-order mark and blank lines)
// is imported; anything else is refused before a record is made.
TEST(Import, AFileThatIsNoGedcomIsRefused) {
  const struct {
    std::string_view what;
    std::string bytes;
    Refusal refusal;
  } cases[] = {
      {"an empty file", "", Refusal::kNotGedcom},
      {"blank lines", "  \r\n\r\n \n", Refusal::kNotGedcom},
      {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", Refusal::kNotGedcom},
      {"binary bytes", std::string("\x7F" "ELF\x02\x01\0\0", 8), Refusal::kNotGedcom},
      {"records without a header", Ged({"0 @I1@ INDI", "1 NAME Anna"}), Refusal::kNotGedcom},
      {"a header below level 0", Ged({"1 HEAD", "0 @I1@ INDI"}), Refusal::kNotGedcom},
      {"a header without its level", Ged({"HEAD", "0 @I1@ INDI"}), Refusal::kNotGedcom},
      {"zero bytes in the first line", std::string("0 HE\0AD\r\n", 9), Refusal::kNotGedcom},
      {"UTF-32 with a mark", std::string("\xFF\xFE\0\0" "0\0\0\0", 8), Refusal::kUnreadableEncoding},
      {"UTF-32 without a mark", std::string("0\0\0\0 \0\0\0H\0\0\0", 12), Refusal::kUnreadableEncoding},
      {"a header", Ged({"0 HEAD", "0 @I1@ INDI"}), Refusal::kNone},
      {"a header after blank lines", "\r\n   \r\n" + Ged({"  0  HEAD", "0 @I1@ INDI"}), Refusal::kNone},
      {"a header after a byte-order mark", "\xEF\xBB\xBF\r\n" + Ged({"0 HEAD", "0 @I1@ INDI"}), Refusal::kNone},
  };
  for (const auto& c : cases) {
    const ImportResult r = ImportGedcom(BytesOf(c.bytes), Settings());
    EXPECT_EQ(r.refusal, c.refusal) << c.what;
    EXPECT_EQ(r.persons.count(), c.refusal == Refusal::kNone ? 1 : 0) << c.what;
    EXPECT_EQ(r.unknownCount(), 0) << c.what;
  }
}

TEST(Import, MoreThan16380PersonsOrFamiliesIsRefused) {
  for (std::string_view tag : {"INDI", "FAM"}) {
    int unknown = 0;
    const ImportCallbacks callbacks{nullptr, [&](std::string_view) { ++unknown; }};
    const std::string text = "0 HEAD\r\n" + Records(tag, kMaxEntries + 1) + "1 _X\r\n";
    const ImportResult r = ImportGedcom(BytesOf(text), Settings(), callbacks);
    EXPECT_EQ(r.refusal, Refusal::kTooManyRecords) << tag;
    EXPECT_EQ(r.persons.count(), 0);
    EXPECT_EQ(r.families.count(), 0);
    EXPECT_EQ(unknown, 0);
  }
  const ImportResult full = Import(Records("INDI", kMaxEntries));
  EXPECT_FALSE(full.refused());
  EXPECT_EQ(full.persons.count(), kMaxEntries);
  EXPECT_EQ(full.persons.At(kMaxEntries - 1).number(), kMaxEntries);
}

TEST(Import, RefusedImportLeavesTheDatabase) {
  Database db;
  test::AppendPerson(db);
  db.currentFileName = "old.gen";
  ImportResult refused = Import(Records("FAM", kMaxEntries + 1));
  ASSERT_TRUE(refused.refused());
  EXPECT_FALSE(AdoptImport(db, std::move(refused), "/data/new.ged"));
  EXPECT_EQ(db.persons.count(), 1);
  EXPECT_EQ(db.currentFileName, "old.gen");
  EXPECT_FALSE(db.dataChanged);
}

TEST(Import, AdoptedImportReplacesTheDatabaseUnderTheNewName) {
  Database db;
  test::AppendPerson(db);
  test::AppendFamily(db);
  ASSERT_TRUE(AdoptImport(db, Import(Ged({"0 @I1@ INDI", "1 NAME A", "0 @I2@ INDI"})), "/data/FAMILY.GED"));
  EXPECT_EQ(db.persons.count(), 2);
  EXPECT_EQ(db.persons.At(0).Name(), "A");
  EXPECT_EQ(db.families.count(), 0);
  EXPECT_EQ(db.currentFileName, "/data/FAMILY.GEN");
  EXPECT_TRUE(db.hasFileName);
  EXPECT_TRUE(db.dataChanged);
}

TEST(Import, DatabaseNameFromTheImportedFile) {
  const struct {
    std::string_view gedcom, database;
  } cases[] = {
      {"FAMILY.GED", "FAMILY.GEN"},
      {"family.ged", "family.gen"},
      {"/home/a/Suku.GeD", "/home/a/Suku.GeN"},
      {"suku.ge1", "suku.geN"},
      {"suku.ged\xC3\xB6", "suku.gedn"},  // ö
      {"suku.ged\xC3\x96", "suku.gedN"},  // Ö
      {"", "N"},
  };
  for (const auto& c : cases) EXPECT_EQ(ImportedDatabaseName(c.gedcom), c.database) << c.gedcom;
}

// A read error part-way: the complete lines before it are imported and the result says so.
TEST(Import, FileReadPartWayKeepsWhatWasRead) {
  const std::string head = Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Anna", "0 @I2@ INDI", "1 NAME Be"});
  // The last line end is lost.
  const GedcomText text = ReadGedcomText(test::Chunks({head.substr(0, head.size() - 2)}, -1));
  ASSERT_FALSE(text.readToEnd);
  const ImportResult r = ImportGedcom(text.bytes, Settings());
  ASSERT_EQ(r.persons.count(), 2);
  EXPECT_EQ(r.persons.At(0).Name(), "Anna");
  EXPECT_EQ(r.persons.At(1).Name(), "");
  EXPECT_EQ(r.persons.At(1).number(), 2);
}

TEST(Import, FromAFile) {
  const test::TempFolder dir;
  const std::filesystem::path path = dir.path() / "a.ged";
  dir.Write("a.ged", Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Anna"}));
  const auto r = ImportGedcomFile(path, Settings());
  std::filesystem::remove(path);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->readToEnd);
  EXPECT_EQ(r->persons.At(0).Name(), "Anna");
  EXPECT_FALSE(ImportGedcomFile(path, Settings()));
}

}  // namespace
}  // namespace talvikko
