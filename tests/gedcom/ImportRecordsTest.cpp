// The filling pass of the import: each tag in its record kind and event context into its
// field, and every line it cannot use counted and listed.

#include "gedcom/GedcomImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GedcomFixtures.h"

namespace talvikko {
namespace {

using Lines = std::vector<std::string>;
using test::Ged;
using test::Import;
using test::WithFreeFieldTags;

TEST(ImportPerson, EachTagIntoItsField) {
  // The free fields get the meanings 5, 1 and 7, which send PHON to item 13, CAUS to item 14 and
  // EDUC to item 15. Without them these three lines would be listed, and the check for an empty
  // list would fail.
  const ImportResult r = Import(Ged({
                                        "0 HEAD",
                                        "0 @I1@ INDI",
                                        "1 NAME Anna Maria /Berg/",
                                        "1 SEX F",
                                        "1 OCCU Teacher",
                                        "1 REFN R-1",
                                        "1 BIRT",
                                        "2 DATE 1 JAN 1900",
                                        "2 PLAC Turku",
                                        "2 SOUR Parish book",
                                        "3 CONT p. 1",
                                        "3 CONC 2",
                                        "2 QUAY 3",
                                        "1 CHR",
                                        "2 DATE 7 JAN 1900",
                                        "2 PLAC Turku cathedral",
                                        "1 DEAT",
                                        "2 DATE 1980",
                                        "2 PLAC Oulu",
                                        "2 CAUS fever",
                                        "1 BURI",
                                        "2 SOUR Stone",
                                        "2 QUAY 1",
                                        "1 ADDR Street 1",
                                        "2 CONT 00100 To",
                                        "2 CONC wn",
                                        "1 NOTE First li",
                                        "2 CONC ne",
                                        "2 CONT",
                                        "2 CONT Last",
                                        "1 PHON 555 123",
                                        "1 EDUC Master",
                                        "0 TRLR",
                                    }),
                                WithFreeFieldTags(5, 1, 7));
  // An empty list shows that each line found a use, the header, the trailer and the continuations
  // among them.
  EXPECT_EQ(r.unknownLines, Lines{});
  ASSERT_EQ(r.persons.count(), 1);
  const Person& p = r.persons.At(0);
  EXPECT_EQ(p.number(), 1);
  EXPECT_FALSE(p.IsMale());
  // CONT starts a new line and CONC joins on with nothing between: "Parish book", CONT "p. 1" and
  // CONC "2" make "Parish book\r\np. 12" in item 19. The empty CONT in the note leaves a blank
  // line in item 18. No line of the file sets items 8, 9, 21 or 22; the first three must read as
  // empty, but item 22 as "0".
  const struct {
    int item;
    std::string_view text;
  } items[] = {
      {1, "Anna Maria Berg"},
      {2, "1 JAN 1900"},
      {3, "Turku"},
      {4, "7 JAN 1900"},
      {5, "Turku cathedral"},
      {6, "1980"},
      {7, "Oulu"},
      {8, ""},
      {9, ""},
      {11, "Teacher"},
      {12, "R-1"},
      {13, "555 123"},
      {14, "fever"},
      {15, "Master"},
      {17, "Street 1\r\n00100 Town"},
      {18, "First line\r\n\r\nLast"},
      {19, "Parish book\r\np. 12"},
      {20, "3"},
      {21, ""},
      {22, "0"},
      {25, "Stone"},
      {26, "1"},
  };
  // A mismatch does not stop the loop, so one run reports each wrong item by its number.
  for (const auto& item : items) EXPECT_EQ(ItemText(p, item.item, false), item.text) << "item " << item.item;
}

// The slashes around the surname are dropped, an underscore becomes a blank, blanks at the ends go
// and a run of blanks becomes one: "  /van der Berg/ ,  Jan " is stored as "van der Berg , Jan".
// For the sex, "M" and "Male" give a male, while a small "m", "F" and an empty value do not.
TEST(ImportPerson, NameAndSex) {
  const struct {
    std::string_view name, sex;
    std::string_view storedName;
    bool male;
  } cases[] = {
      {"John /Smith/", "M", "John Smith", true},
      {"Mary_Ann /Lee/", "m", "Mary Ann Lee", false},
      {"  /van der Berg/ ,  Jan ", "F", "van der Berg , Jan", false},
      {"Anna", "F", "Anna", false},
      {"Erik", "Male", "Erik", true},
      {"Eva", "", "Eva", false},
  };
  for (const auto& c : cases) {
    // An empty sex still gives a SEX line, so the case of Eva tests a tag without a value, not a
    // missing tag.
    const ImportResult r =
        Import(Ged({"0 @I1@ INDI", "1 NAME " + std::string(c.name), "1 SEX " + std::string(c.sex)}));
    EXPECT_EQ(r.persons.At(0).Name(), c.storedName);
    EXPECT_EQ(r.persons.At(0).IsMale(), c.male) << c.sex;
  }
}

// Person k is the k-th INDI line, whatever its cross-reference; links follow the positions.
TEST(ImportPerson, NumbersComeFromThePositionOfTheRecordLine) {
  // Both links to @F9@ stand before the line of that record, so they can be resolved only if the
  // positions of the records are known before the links are made.
  const ImportResult r = Import(Ged({
      "0 @I7@ INDI",
      "1 NAME Seven",
      "1 FAMS @F9@",
      "0 @I3@ INDI",
      "1 NAME Three",
      "1 FAMC @F9@",
      "0 @F9@ FAM",
      "1 HUSB @I7@",
      "1 CHIL @I3@",
  }));
  ASSERT_EQ(r.persons.count(), 2);
  EXPECT_EQ(r.persons.At(0).number(), 1);
  EXPECT_EQ(r.persons.At(0).Name(), "Seven");
  // Marriage and Child count from 1, while At counts from 0. What they return is a record's
  // number, which is its position plus one: @F9@ is the only family and so number 1.
  EXPECT_EQ(r.persons.At(0).Marriage(1), 1);
  EXPECT_EQ(r.persons.At(1).number(), 2);
  EXPECT_EQ(r.persons.At(1).parentFamily(), 1);
  const Family& f = r.families.At(0);
  EXPECT_EQ(f.number(), 1);
  EXPECT_EQ(f.husband(), 1);
  EXPECT_EQ(f.childCount(), 1);
  // @I3@ is the second INDI line, so the child is person 2 and not 3.
  EXPECT_EQ(f.Child(1), 2);
}

// A record whose cross-reference an earlier one took is not read: its lines are listed, the
// first record keeps its own data and no placeholder is left for it; links go to the first.
TEST(ImportPerson, RepeatedCrossReferenceMakesItsRecordUnknown) {
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 NAME First", "0 @I2@ INDI", "1 NAME Other", "0 @I1@ INDI",
                                     "1 NAME Second", "1 OCCU Second", "0 @F1@ FAM", "1 HUSB @I1@", "0 @F1@ FAM",
                                     "1 WIFE @I2@"}));
  // Three INDI lines count as two persons and two FAM lines as one family, since a repeated record
  // takes no number. Were it counted, the records after it would get other numbers.
  EXPECT_EQ(r.personCount, 2);
  EXPECT_EQ(r.familyCount, 1);
  ASSERT_EQ(r.persons.count(), 2);
  EXPECT_EQ(r.persons.At(0).Name(), "First");
  // The first record has no OCCU line, so a text here could only have leaked in from the repeated
  // one.
  EXPECT_EQ(ItemText(r.persons.At(0), 11, false), "");
  EXPECT_EQ(r.persons.At(1).Name(), "Other");
  ASSERT_EQ(r.families.count(), 1);
  EXPECT_EQ(r.families.At(0).husband(), 1);
  // @I2@ does exist, but the line naming it stands under the repeated @F1@ and so must not reach
  // the first family.
  EXPECT_EQ(r.families.At(0).wife(), 0);
  EXPECT_EQ(r.unknownLines,
            (Lines{"0 @I1@ INDI", "1 NAME Second", "1 OCCU Second", "0 @F1@ FAM", "1 WIFE @I2@"}));
}

// A link is stored on the side where its line stands and is not mirrored: FAMC gives the person a
// parent family but the family no child, and WIFE gives the family a wife but the person no
// marriage.
TEST(ImportPerson, RelationsOnlyFromTheRecordsOwnLines) {
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 FAMC @F1@", "0 @F1@ FAM", "1 WIFE @I1@"}));
  EXPECT_EQ(r.persons.At(0).parentFamily(), 1);
  EXPECT_EQ(r.persons.At(0).marriageCount(), 0);
  EXPECT_EQ(r.families.At(0).wife(), 1);
  EXPECT_EQ(r.families.At(0).childCount(), 0);
}

TEST(ImportPerson, FieldLimitsApply) {
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 BIRT", "2 DATE 12 DECEMBER 1900 AD", "2 QUAY 23"}));
  // A date holds 15 characters, so the 19 of "12 DECEMBER 1900 AD" lose the last digit of the year
  // and all after it. The quality holds one, which makes "23" into "2".
  EXPECT_EQ(r.persons.At(0).Event(kBirth).date(), "12 DECEMBER 190");
  EXPECT_EQ(r.persons.At(0).Event(kBirth).quality(), "2");
}

TEST(ImportPerson, FreeFieldsByTheirMeaning) {
  const struct {
    // The meaning of the first, second and third free field, which are items 13, 14 and 15; 0
    // accepts no tag. When two fields have the same meaning the first takes the value: {6, 6, 0}
    // puts "Dr" into item 13, and {0, 1, 1} puts "fever" into item 14.
    std::array<int16_t, 3> tags;
    std::string_view line;
    int item;  // the free field's item, 0 when the line cannot be used
  } cases[] = {
      {{0, 0, 5}, "1 PHON 555", 15},
      {{0, 0, 0}, "1 PHON 555", 0},
      {{6, 6, 0}, "1 TITL Dr", 13},
      {{0, 4, 0}, "1 SSN 12", 14},
      {{2, 3, 0}, "1 RELI x", 14},
      {{2, 3, 0}, "1 NATI x", 13},
      {{0, 1, 1}, "2 CAUS fever", 14},
      {{0, 0, 0}, "2 CAUS fever", 0},
  };
  for (const auto& c : cases) {
    // The DEAT line is there for CAUS, a level 2 line that is taken only beneath a death. The
    // other tags stand at level 1 and do not depend on it.
    const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 DEAT", std::string(c.line)}),
                                  WithFreeFieldTags(c.tags[0], c.tags[1], c.tags[2]));
    // The expected value is what follows the last blank, "555" for "1 PHON 555", so a value in
    // this table must be a single word.
    const std::string value(c.line.substr(c.line.rfind(' ') + 1));
    EXPECT_EQ(r.unknownCount(), c.item == 0 ? 1 : 0) << c.line;
    // The other two free fields are checked to be empty, which catches a value that is stored
    // twice or in the wrong field.
    for (int item = 13; item <= 15; ++item)
      EXPECT_EQ(ItemText(r.persons.At(0), item, false), item == c.item ? value : "") << c.line;
  }
}

TEST(ImportFamily, EachTagIntoItsField) {
  // The persons are numbered by position, so HUSB, WIFE and CHIL must give 1, 2 and 3. The
  // continuations stand at level 3 because the source they continue is at level 2.
  const ImportResult r = Import(Ged({
      "0 @I1@ INDI",
      "0 @I2@ INDI",
      "0 @I3@ INDI",
      "0 @F1@ FAM",
      "1 HUSB @I1@",
      "1 WIFE @I2@",
      "1 CHIL @I3@",
      "1 MARR",
      "2 DATE 1920",
      "2 PLAC Porvoo",
      "2 QUAY 2",
      "2 SOUR Church",
      "3 CONT book",
      "3 CONC s",
      "1 DIV",
      "2 DATE 1930",
  }));
  EXPECT_EQ(r.unknownLines, Lines{});
  const Family& f = r.families.At(0);
  EXPECT_EQ(f.husband(), 1);
  EXPECT_EQ(f.wife(), 2);
  EXPECT_EQ(f.childCount(), 1);
  EXPECT_EQ(f.Child(1), 3);
  EXPECT_EQ(f.marriage().date(), "1920");
  EXPECT_EQ(f.marriage().place.text(), "Porvoo");
  EXPECT_EQ(f.marriage().quality(), "2");
  // CONT "book" opens the second line and CONC "s" completes its word.
  EXPECT_EQ(f.marriage().source.text(), "Church\r\nbooks");
  // The date is the one thing these tests show a divorce to take; a PLAC or a CONT beneath it is
  // listed as unknown.
  EXPECT_EQ(f.divorceDate(), "1930");
}

// Lines in a context the import has no use for, each listed as read.
TEST(ImportContext, LinesItCannotUse) {
  // A refused line takes what hangs on it along: after the jump to level 3 the "4 NOTE n" is
  // listed too, and after a refused CONT in a name the CONC that follows is not joined to the
  // name. Lines that are empty or hold just blanks are passed over without being listed, but "\tx"
  // is listed. Cross-references are compared with their case, so @i1@ does not find @I1@, and a
  // CHIL without a value is listed like one that points nowhere.
  const struct {
    std::string_view what;
    std::vector<std::string> lines;
    Lines unknown;
  } cases[] = {
      {"a date under a note", {"0 @I1@ INDI", "1 NOTE x", "2 DATE 1900"}, {"2 DATE 1900"}},
      {"a place under a divorce", {"0 @F1@ FAM", "1 DIV", "2 PLAC x"}, {"2 PLAC x"}},
      {"a husband in a person", {"0 @I1@ INDI", "1 HUSB @I1@"}, {"1 HUSB @I1@"}},
      {"a child's name in a family", {"0 @F1@ FAM", "1 NAME x"}, {"1 NAME x"}},
      {"a tag of no table", {"0 @I1@ INDI", "1 _UID 12", "1 ALIA Bob"}, {"1 _UID 12", "1 ALIA Bob"}},
      {"a level that jumps", {"0 @I1@ INDI", "1 BIRT", "3 DATE 1900", "4 NOTE n"}, {"3 DATE 1900", "4 NOTE n"}},
      {"a record line below level 0", {"0 @I1@ INDI", "1 BIRT", "2 INDI"}, {"2 INDI"}},
      {"a note record's other lines", {"0 @N1@ NOTE text", "1 CONT more", "1 REFN 7", "1 CONC x"},
       {"1 REFN 7", "1 CONC x"}},
      {"a note record without a cross-reference", {"0 NOTE text", "1 CONT more"}, {"0 NOTE text", "1 CONT more"}},
      {"a source record's other lines", {"0 @S1@ SOUR", "1 TITL Book", "1 TITL Again", "1 AUTH Me"},
       {"1 TITL Again", "1 AUTH Me"}},
      {"a name under the header's source", {"0 HEAD", "1 SOUR X", "2 NAME Prog", "1 SUBM @S1@"},
       {"2 NAME Prog", "1 SUBM @S1@"}},
      {"a continued submitter address", {"0 @S1@ SUBM", "1 ADDR Street", "2 CONT Town"}, {"2 CONT Town"}},
      {"a cause of death under a birth", {"0 @I1@ INDI", "1 BIRT", "2 CAUS x"}, {"2 CAUS x"}},
      {"a new line in a name", {"0 @I1@ INDI", "1 NAME An", "2 CONC na", "2 CONT x", "2 CONC y"},
       {"2 CONT x", "2 CONC y"}},
      {"a continuation two levels down", {"0 @I1@ INDI", "1 NOTE a", "3 CONT x"}, {"3 CONT x"}},
      {"a continuation at level 1", {"0 @I1@ INDI", "1 CONT x", "1 CONC y"}, {"1 CONT x", "1 CONC y"}},
      {"a continued divorce", {"0 @F1@ FAM", "1 DIV", "2 CONT x"}, {"2 CONT x"}},
      {"lines without a level", {"0 @I1@ INDI", "NAME x", "  ", "", "\tx"}, {"NAME x", "\tx"}},
      {"a broken record line and its lines", {"0 @I1@ INDI", "0 @I2 INDI", "1 NAME x"},
       {"0 @I2 INDI", "1 NAME x"}},
      {"references to no record", {"0 @I1@ INDI", "1 FAMS @F1@", "1 FAMC @F2@", "0 @F1@ FAM", "1 HUSB @I9@",
                                   "1 WIFE @i1@", "1 CHIL"},
       {"1 FAMC @F2@", "1 HUSB @I9@", "1 WIFE @i1@", "1 CHIL"}},
      {"the trailer takes anything", {"0 TRLR", "1 NAME x", "2 FOO"}, {}},
  };
  // Only the list is compared here; what the records hold after such lines is checked by the other
  // tests.
  for (const auto& c : cases) EXPECT_EQ(Import(Ged(c.lines)).unknownLines, c.unknown) << c.what;
}

TEST(ImportContext, DanglingReferenceLinksNothing) {
  // The file does have a family and a person, but under other cross-references. A link must not
  // fall back on them, so the marriage count and the husband stay 0 and both lines are counted.
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 FAMS @F7@", "0 @F1@ FAM", "1 HUSB @I2@"}));
  EXPECT_EQ(r.persons.At(0).marriageCount(), 0);
  EXPECT_EQ(r.families.At(0).husband(), 0);
  EXPECT_EQ(r.unknownCount(), 2);
}

// A record line closes what the record before had open: a line beneath nothing is unknown.
TEST(ImportContext, ANewRecordClosesTheStructuresOfTheLast) {
  // Each stray level 2 line comes right after a record line, with no level 1 line of its own
  // record above it. If the note of @I1@ were still open, "b" would be added to it, and if the
  // DEAT of @I2@ were, 1900 would become a date of death.
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 NOTE a", "0 @I2@ INDI", "2 CONT b", "1 DEAT", "0 @I3@ INDI",
                                     "2 DATE 1900"}));
  EXPECT_EQ(ItemText(r.persons.At(1), 18, false), "");
  EXPECT_EQ(ItemText(r.persons.At(0), 18, false), "a");
  // Item 6 is the date of death, where the stray DATE would land in the third person if the DEAT
  // before it still counted.
  EXPECT_EQ(ItemText(r.persons.At(2), 6, false), "");
  EXPECT_EQ(r.unknownLines, (Lines{"2 CONT b", "2 DATE 1900"}));
}

TEST(ImportLimits, SixMarriagesAnd36Children) {
  std::vector<std::string> lines = {"0 @I1@ INDI"};
  // These lines must follow the line of @I1@ at once, before another record begins, so that all
  // seven marriages belong to that person.
  for (int f = 1; f <= 7; ++f) lines.push_back("1 FAMS @F" + std::to_string(f) + "@");
  for (int c = 2; c <= 38; ++c) lines.push_back("0 @I" + std::to_string(c) + "@ INDI");
  for (int f = 1; f <= 7; ++f) lines.push_back("0 @F" + std::to_string(f) + "@ FAM");
  // The last record line before these is @F7@, so its family gets all 37 children, @I2@ to @I38@,
  // and the six families before it get none.
  for (int c = 2; c <= 38; ++c) lines.push_back("1 CHIL @I" + std::to_string(c) + "@");
  const ImportResult r = Import(Ged(lines));
  EXPECT_EQ(r.persons.At(0).marriageCount(), 6);
  // The first six links are kept in file order and the seventh is refused, pushing none of them
  // out.
  EXPECT_EQ(r.persons.At(0).Marriage(6), 6);
  EXPECT_EQ(r.families.At(6).childCount(), 36);
  // The children begin with person 2, so the 36th is person 37, and @I38@ is the one left over.
  EXPECT_EQ(r.families.At(6).Child(36), 37);
  EXPECT_EQ(r.unknownLines, (Lines{"1 FAMS @F7@", "1 CHIL @I38@"}));
}

}  // namespace
}  // namespace talvikko
