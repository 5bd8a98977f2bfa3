// The export: the header, each person's and family's lines in their order, multi-line texts
// with CONT lines, the free fields by their GEDCOM meaning, and the placeholders left out.

#include "gedcom/GedcomExport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GedcomFixtures.h"

namespace talvikko {
namespace {

using Lines = std::vector<std::string>;
using test::AppendFamily;
using test::AppendPerson;
using test::LinesOf;

// Builds small databases in memory, exports them to a byte string and compares the GEDCOM lines. A
// test fills `db` and `settings` first, because Exported writes the whole file anew from their
// present state. RecordLines then cuts out one record by its level-0 line, so that a test of a
// person or family need not repeat the header. Records are numbered by their place in the list,
// which is why a loop that appends a record per case clears the list first.
class Export : public ::testing::Test {
 protected:
  // A Person made with 0 takes up a number but is left out of the export, so the next person
  // appended after n of them in an empty list is number n + 1.
  void AddPlaceholders(int n) {
    for (int i = 0; i < n; ++i) db.persons.Append(std::make_unique<Person>(0));
  }

  // The date and the path are fixed, so the header does not vary between runs.
  Lines Exported() const { return LinesOf(ExportGedcom(db, settings, "22 Dec 2026", "/tmp/x.ged")); }

  // The lines of the record whose level-0 line is `first`, up to the next level-0 line.
  Lines RecordLines(std::string_view first) const {
    const Lines all = Exported();
    Lines record;
    for (const std::string& line : all) {
      // The check for a non-empty record lets the search pass the level-0 lines before the wanted
      // one. If `first` is not found the result is empty, and the comparison in the test fails.
      if (!record.empty() && line.starts_with("0 ")) break;
      if (!record.empty() || line == first) record.push_back(line);
    }
    return record;
  }

  Database db;
  Settings settings;
};

TEST_F(Export, EmptyDatabaseGivesTheHeaderAndTrailer) {
  // The path comes in as UTF-8 and goes out as upper-case ANSI: the two bytes C3 BC (ü) become the
  // one byte DC (Ü).
  const std::string bytes = ExportGedcom(db, settings, "5 Mar 1994", "/home/anna/Suk\xC3\xBC/family.ged");
  EXPECT_EQ(bytes,
            "0 HEAD\r\n"
            "1 SOUR TALVIK\r\n"
            "2 VERS 1.00\r\n"
            "1 DATE 5 Mar 1994\r\n"
            "1 DEST PAF\r\n"
            "1 CHAR ANSI\r\n"
            "1 FILE /HOME/ANNA/SUK\xDC/FAMILY.GED\r\n"
            "0 TRLR\r\n");
}

TEST_F(Export, PersonWithoutDataGivesTwoLines) {
  // Four placeholders take @I1@ to @I4@, so the two persons are 5 and 6. The first shows that a
  // new person's sex is written as M, the second that 0 gives F.
  AddPlaceholders(4);
  AppendPerson(db);
  AppendPerson(db).SetSex(0);
  EXPECT_EQ(RecordLines("0 @I5@ INDI"), (Lines{"0 @I5@ INDI", "1 SEX M"}));
  EXPECT_EQ(RecordLines("0 @I6@ INDI"), (Lines{"0 @I6@ INDI", "1 SEX F"}));
}

TEST_F(Export, PersonLinesInTheirOrder) {
  // Place i in the array gives the meaning of free field i + 1. The lines come out in the order of
  // the codes, not of the fields: field 3 with code 2 (NATI) stands before field 1 with code 5
  // (PHON) and field 2 with code 6 (TITL).
  settings.freeFieldTags = {5, 6, 2};  // PHON, TITL, NATI
  Person& p = AppendPerson(db);
  p.Slot(kSlotName).Set("Anna Maria Berg");
  // The maiden name, like the adoptive father's number below, has no line in the expected record:
  // the export leaves both out.
  p.Slot(kSlotMaidenName).Set("Lind");
  p.Slot(kSlotOccupation).Set("Teacher");
  p.Slot(kSlotReference).Set("R-12");
  p.Slot(kSlotAddress).Set("Street 1\r\n00100 Town");
  p.Slot(kSlotFreeField1).Set("555 123");
  p.Slot(kSlotFreeField2).Set("Dr.");
  p.Slot(kSlotFreeField3).Set("Finnish");
  p.SetSex(0);
  p.Event(kBirth).SetDate("1.2.1900");
  p.Event(kBirth).place.Set("Turku");
  p.Event(kBirth).source.Set("Parish book\r\np. 12");
  p.Event(kBirth).SetQuality("3");
  // A date alone or a place alone is enough for an event to be written, as the christening and the
  // burial show.
  p.Event(kChristening).SetDate("5.2.1900");
  p.Event(kBurial).place.Set("Helsinki");
  p.SetAdoptiveFatherNumber(1);
  // Added as 2 and then 1 to show that the FAMS lines keep the order of the marriages and are not
  // sorted by number.
  AddMarriage(p, 2);
  AddMarriage(p, 1);
  p.SetParentFamily(3);
  EXPECT_EQ(RecordLines("0 @I1@ INDI"), (Lines{
                                             "0 @I1@ INDI",
                                             "1 NAME Anna Maria /Berg/",
                                             "1 SEX F",
                                             "1 BIRT",
                                             "2 DATE 1.2.1900",
                                             "2 PLAC Turku",
                                             "2 SOUR Parish book",
                                             "3 CONT p. 12",
                                             "2 QUAY 3",
                                             "1 CHR",
                                             "2 DATE 5.2.1900",
                                             "1 BURI",
                                             "2 PLAC Helsinki",
                                             "1 REFN R-12",
                                             "1 OCCU Teacher",
                                             "1 ADDR Street 1",
                                             "2 CONT 00100 Town",
                                             "1 NATI Finnish",
                                             "1 PHON 555 123",
                                             "1 TITL Dr.",
                                             "1 FAMS @F2@",
                                             "1 FAMS @F1@",
                                             "1 FAMC @F3@",
                                         }));
}

TEST_F(Export, MultiLineTexts) {
  // CR LF is one line end, while LF CR counts as two and gives an empty CONT line. A line end at
  // the very end adds no line. A first line that begins with a blank moves to a CONC line, because
  // a reader skips blanks after an ordinary tag but keeps them after the single blank that follows
  // CONC or CONT.
  const struct {
    std::string_view notes;
    Lines lines;
  } cases[] = {
      {"A\r\n\r\nB\r\n", {"1 NOTE A", "2 CONT ", "2 CONT B"}},
      {"A\rB", {"1 NOTE A", "2 CONT B"}},
      {"A\nB\n\rC", {"1 NOTE A", "2 CONT B", "2 CONT ", "2 CONT C"}},
      {" A\r\n B", {"1 NOTE", "2 CONC  A", "2 CONT  B"}},
      {"\r\nB", {"1 NOTE ", "2 CONT B"}},
      {"A\r\n", {"1 NOTE A"}},
  };
  for (const auto& c : cases) {
    db.persons.Clear();
    AppendPerson(db).Slot(kSlotNotes).Set(c.notes);
    Lines expected = {"0 @I1@ INDI", "1 SEX M"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(RecordLines("0 @I1@ INDI"), expected) << c.notes;
  }
}

// A mark goes with its source; without a source only a mark other than a new event's "0".
TEST_F(Export, QualityMarksWithoutASource) {
  const struct {
    std::string_view quality;
    Lines lines;
  } cases[] = {
      {"0", {"1 BIRT", "2 DATE 1900"}},
      {"2", {"1 BIRT", "2 DATE 1900", "2 QUAY 2"}},
  };
  for (const auto& c : cases) {
    db.persons.Clear();
    Person& p = AppendPerson(db);
    p.Event(kBirth).SetDate("1900");
    p.Event(kBirth).SetQuality(c.quality);
    Lines expected = {"0 @I1@ INDI", "1 SEX M"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(RecordLines("0 @I1@ INDI"), expected) << c.quality;
  }
}

// The source and its mark do not make a person's event worth writing, unlike a marriage, which is
// written for its source alone.
TEST_F(Export, EventWithOnlyASourceIsNotWritten) {
  Person& p = AppendPerson(db);
  p.Event(kBirth).source.Set("Parish book");
  p.Event(kBirth).SetQuality("2");
  EXPECT_EQ(RecordLines("0 @I1@ INDI"), (Lines{"0 @I1@ INDI", "1 SEX M"}));
}

TEST_F(Export, CauseOfDeathFromTheFirstFreeFieldCodedCaus) {
  // Code 1 stands for CAUS. With {0, 1, 0} field 2 is the cause; with {1, 1, 0} field 1 wins and
  // "second" is not written at all. A field with code 0 gives no line.
  const struct {
    std::array<int16_t, 3> tags;
    Lines lines;
  } cases[] = {
      {{0, 1, 0}, {"1 DEAT", "2 PLAC Oulu", "2 CAUS second"}},
      {{1, 1, 0}, {"1 DEAT", "2 PLAC Oulu", "2 CAUS first"}},
      {{0, 0, 0}, {"1 DEAT", "2 PLAC Oulu"}},
  };
  Person& p = AppendPerson(db);
  p.Event(kDeath).place.Set("Oulu");
  p.Slot(kSlotFreeField1).Set("first");
  p.Slot(kSlotFreeField2).Set("second");
  for (const auto& c : cases) {
    // The settings are read at export time, so the same person serves for all three cases.
    settings.freeFieldTags = c.tags;
    Lines expected = {"0 @I1@ INDI", "1 SEX M"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(RecordLines("0 @I1@ INDI"), expected);
  }
}

TEST_F(Export, FamilyLines) {
  Family& f = AppendFamily(db);
  // No persons exist in this database: the numbers are written as pointers without looking the
  // persons up.
  f.SetHusbandNumber(3);
  f.SetWifeNumber(4);
  f.SetChildCount(2);
  // Child places count from 1, and the CHIL lines follow the places, so 7 comes before 5.
  f.SetChild(1, 7);
  f.SetChild(2, 5);
  f.SetMarriageDate("12.6.1920");
  f.SetMarriagePlace("Porvoo");
  f.marriage().source.Set("Church book\r\nvol. 2");
  f.marriage().SetQuality("3");
  f.SetDivorceDate("1930");
  EXPECT_EQ(RecordLines("0 @F1@ FAM"), (Lines{
                                            "0 @F1@ FAM",
                                            "1 HUSB @I3@",
                                            "1 WIFE @I4@",
                                            "1 CHIL @I7@",
                                            "1 CHIL @I5@",
                                            "1 MARR",
                                            "2 DATE 12.6.1920",
                                            "2 PLAC Porvoo",
                                            "2 SOUR Church book",
                                            "3 CONT vol. 2",
                                            "2 QUAY 3",
                                            "1 DIV",
                                            "2 DATE 1930",
                                        }));
}

TEST_F(Export, MarriageAndDivorceOnlyWhenTheyHoldSomething) {
  // A divorce date of one character counts as empty: "x" gives no DIV line, "xy" does.
  const struct {
    std::string_view date, place, source, divorce;
    Lines lines;
  } cases[] = {
      {"", "", "", "", {"0 @F1@ FAM"}},
      {"", "Vaasa", "", "", {"0 @F1@ FAM", "1 MARR", "2 PLAC Vaasa"}},
      {"", "", "Book", "", {"0 @F1@ FAM", "1 MARR", "2 SOUR Book"}},
      {"", "", "", "x", {"0 @F1@ FAM"}},
      {"", "", "", "xy", {"0 @F1@ FAM", "1 DIV", "2 DATE xy"}},
  };
  for (const auto& c : cases) {
    db.families.Clear();
    Family& f = AppendFamily(db);
    f.SetMarriageDate(c.date);
    f.SetMarriagePlace(c.place);
    f.marriage().source.Set(c.source);
    f.SetDivorceDate(c.divorce);
    EXPECT_EQ(RecordLines("0 @F1@ FAM"), c.lines) << c.place << c.source << c.divorce;
  }
}

// The surname between slashes, found as the last-name order finds it.
TEST_F(Export, NamesMarkTheirSurname) {
  // A name of one word gets no slashes, "N.N." included. "Jr." stays with the surname before it,
  // and a trailing blank is kept inside the slashes.
  const struct {
    std::string_view name, line;
  } cases[] = {
      {"Hans Peter Jensen", "1 NAME Hans Peter /Jensen/"},
      {"Hans Jensen Jr.", "1 NAME Hans /Jensen Jr./"},
      {"Jensen", "1 NAME Jensen"},
      {"N.N.", "1 NAME N.N."},
      {"Anna Berg ", "1 NAME Anna /Berg /"},
  };
  for (const auto& c : cases) {
    db.persons.Clear();
    AppendPerson(db, c.name);
    EXPECT_EQ(RecordLines("0 @I1@ INDI").at(1), c.line) << c.name;
  }
}

// No line is longer than 255 characters: a longer value goes on over CONC lines a level
// deeper (a CONT line's own level for its rest), split where neither side is a blank.
TEST_F(Export, LongValuesGoOnOverConcLines) {
  // Of the five places to split in "ab c " only the one between a and b has no blank on either
  // side, so a split made by length alone would soon break the rule.
  std::string words;  // blanks at every other place, so only some places can split
  while (words.size() < 700) words += "ab c ";
  // 301 characters are too many for one line, yet no place in them has a letter on both sides. The
  // split must fall beside a blank here, so the check below excepts "2 SOUR".
  const std::string blanks = std::string(300, ' ') + "x";
  Person& p = AppendPerson(db);
  p.Slot(kSlotNotes).Set(words + "\r\n" + words);
  p.Event(kBirth).SetDate("1900");
  p.Event(kBirth).source.Set(blanks);
  const Lines lines = RecordLines("0 @I1@ INDI");
  std::map<std::string, std::string> texts;  // the text of each tag line with its continuations
  std::string current;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 255u) << line;
    // Level 2 continues the note and its CONT lines, level 3 the source.
    if (line.starts_with("2 CONC ") || line.starts_with("3 CONC ")) {
      // `before` looks into the stored text, so it must be used before the append below, which may
      // move that text in memory.
      const std::string_view before = texts[current], after = std::string_view(line).substr(7);
      if (current != "2 SOUR") {
        EXPECT_NE(before.back(), ' ') << line;
        EXPECT_NE(after.front(), ' ') << line;
      }
      texts[current].append(after);
    } else if (line.starts_with("2 CONT ")) {
      // CONT stands for a line end, so CR LF is put back; CONC joins with nothing between.
      texts[current].append("\r\n").append(line.substr(7));
    } else {
      current = line.substr(0, 6);
      // A tag line may be just its six characters, when the value begins with a blank and moves to
      // CONC. Taking substr(7) of such a line would throw.
      texts[current] = line.size() > 7 ? line.substr(7) : "";
    }
  }
  EXPECT_EQ(texts["1 NOTE"], words + "\r\n" + words);
  EXPECT_EQ(texts["2 SOUR"], blanks);
  // Without continuation the record would have seven lines, so more than ten shows that values
  // were split.
  EXPECT_GT(lines.size(), 10u);
}

TEST_F(Export, PlaceholdersLeaveGapsInTheNumbers) {
  AppendPerson(db);
  AddPlaceholders(1);
  AppendPerson(db);
  db.families.Append(std::make_unique<Family>(0));
  AppendFamily(db).SetHusbandNumber(3);
  const Lines lines = Exported();
  // Skips the seven header lines, from HEAD to FILE.
  const Lines records(lines.begin() + 7, lines.end());
  EXPECT_EQ(records, (Lines{"0 @I1@ INDI", "1 SEX M", "0 @I3@ INDI", "1 SEX M", "0 @F2@ FAM", "1 HUSB @I3@",
                            "0 TRLR"}));
}

}  // namespace
}  // namespace talvikko
