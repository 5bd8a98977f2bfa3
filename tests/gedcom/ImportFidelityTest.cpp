// Files of other programs that used to lose or spoil a person's data: each small file keeps
// the person's own data, and each line that belongs to something else is listed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomImport.h"

namespace talvikko {
namespace {

using Lines = std::vector<std::string>;
using test::Ged;
using test::Import;

// A case passes only if the listed lines equal unknown exactly. An item that a case does not name
// goes unchecked, so a value that must not change has to be named, as the source "Parish book" is
// in the continued page case.
struct Fixture {
  // This is a view that owns no text, so it needs a literal or other text that outlives the table.
  std::string_view what;
  Lines lines;  // the records, after a header of their own or a bare one; the person is @I1@
  // The numbers are those ItemText takes. In these cases 1 is the name, 2 and 3 the date and place
  // of birth, 7 the place of death, 11 the occupation, 13 the first free field, 18 the notes, 19
  // and 20 the source and quality of the birth, and 23 the source of the death.
  std::vector<std::pair<int, std::string>> items;  // display items of person 1
  Lines unknown;
};

TEST(ImportFidelity, EachPersonKeepsItsOwnData) {
  // The note goes in as one line of 2007 characters with its "1 NOTE " and must come back as item
  // 18 with its 2000 letters.
  const std::string longNote(2000, 'n');
  const std::vector<Fixture> fixtures = {
      {"a note under an event goes with the person's notes",
       {"0 @I1@ INDI", "1 NOTE Own", "1 BIRT", "2 DATE 1900", "2 NOTE Born at home"},
       {{18, "Own\r\n\r\nBorn at home"}, {2, "1900"}},
       {}},
      {"ten notes under facts are all kept, in file order",
       {"0 @I1@ INDI", "1 RESI", "2 NOTE r1", "1 EVEN", "2 TYPE Moved", "2 NOTE e2", "1 OCCU Smith", "2 NOTE o3",
        "1 NAME Anna /Berg/", "2 NOTE n4", "1 FAMS @F1@", "2 NOTE f5", "1 NOTE p6", "1 DEAT", "2 NOTE d7",
        "2 NOTE d8", "1 BURI", "2 NOTE b9", "1 NOTE p10", "0 @F1@ FAM"},
       {{18, "r1\r\n\r\ne2\r\n\r\no3\r\n\r\nn4\r\n\r\nf5\r\n\r\np6\r\n\r\nd7\r\n\r\nd8\r\n\r\nb9\r\n\r\np10"},
        {1, "Anna Berg"},
        {11, "Smith"}},
       {"1 RESI", "1 EVEN", "2 TYPE Moved"}},
      {"a title under a multimedia link is not the person's title",
       {"0 @I1@ INDI", "1 TITL Dr.", "1 OBJE", "2 FILE x.jpg", "2 TITL Portrait"},
       {{13, "Dr."}},
       {"1 OBJE", "2 FILE x.jpg", "2 TITL Portrait"}},
      {"a continued page of the person's own source citation changes no event source",
       {"0 @I1@ INDI", "1 BIRT", "2 SOUR Parish book", "1 SOUR @S9@", "2 PAGE 12", "3 CONC 3"},
       {{19, "Parish book"}},
       {"1 SOUR @S9@", "2 PAGE 12", "3 CONC 3"}},
      {"a second, empty name keeps the first",
       {"0 @I1@ INDI", "1 NAME Anna /Berg/", "1 NAME", "1 NAME Anni /Berg/"},
       {{1, "Anna Berg"}},
       {"1 NAME", "1 NAME Anni /Berg/"}},
      {"a note record pointed to, before or after it stands",
       {"0 @N1@ NOTE First", "1 CONC  note", "1 CONT second line", "0 @I1@ INDI", "1 NOTE @N1@", "1 NOTE @N2@",
        "0 @N2@ NOTE Later"},
       {{18, "First note\r\nsecond line\r\n\r\nLater"}},
       {}},
      {"a pointer to a note record not in the file",
       {"0 @I1@ INDI", "1 NOTE @N7@", "1 NOTE Kept"},
       {{18, "Kept"}},
       {"1 NOTE @N7@"}},
      {"a source record's title, and several sources of one event",
       {"0 @I1@ INDI", "1 BIRT", "2 SOUR @S1@", "3 PAGE p. 4", "3 QUAY 2", "2 SOUR Family bible", "3 CONT page 1",
        "2 SOUR @S2@", "0 @S1@ SOUR", "1 TITL Parish register", "2 CONC  of Turku", "1 AUTH Vicar", "0 @S2@ SOUR"},
       {{19, "Parish register of Turku, p. 4\r\nFamily bible\r\npage 1"}, {20, "2"}},
       {"1 AUTH Vicar"}},
      {"a page of a source record without a title is the citation",
       {"0 @I1@ INDI", "1 BIRT", "2 SOUR Book", "2 SOUR @S1@", "3 PAGE p. 9", "3 QUAY 1", "1 DEAT", "2 SOUR @S1@",
        "3 PAGE p. 10", "0 @S1@ SOUR", "1 TEXT Vicar's notes"},
       {{19, "Book\r\np. 9"}, {20, "1"}, {23, "p. 10"}},
       {"1 TEXT Vicar's notes"}},
      {"a pointer to a source record not in the file",
       {"0 @I1@ INDI", "1 DEAT", "2 PLAC Oulu", "2 SOUR @S5@", "3 PAGE 7"},
       {{7, "Oulu"}, {23, ""}},
       {"2 SOUR @S5@", "3 PAGE 7"}},
      {"a continuation keeps its leading blank",
       {"0 @I1@ INDI", "1 NOTE Robert", "2 CONC  de Bruce", "2 CONT   indented"},
       {{18, "Robert de Bruce\r\n  indented"}},
       {}},
      {"a letter written with a combining accent is the one letter",
       {"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Bronte\xCC\x88 /Nove\xCC\x81/"},
       {{1, "Bront\xEB Nov\xE9"}},
       {}},
      {"a long line is taken whole",
       {"0 @I1@ INDI", "1 NOTE " + longNote},
       {{18, longNote}},
       {}},
      {"lines the import has no field for stay listed with all beneath them",
       {"0 @I1@ INDI", "1 NAME Anna", "2 GIVN Anna", "1 BIRT", "2 SOUR Book", "3 DATA", "4 TEXT Born", "1 OBJE",
        "2 FORM jpg"},
       {{1, "Anna"}, {19, "Book"}},
       {"2 GIVN Anna", "3 DATA", "4 TEXT Born", "1 OBJE", "2 FORM jpg"}},
      {"a repeated event sets its fields again",
       {"0 @I1@ INDI", "1 BIRT", "2 DATE 1900", "2 PLAC Turku", "1 BIRT", "2 DATE 1901"},
       {{2, "1901"}, {3, "Turku"}},
       {}},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    std::vector<std::string> lines(f.lines.begin(), f.lines.end());
    // Meaning 6 in the first free field gives TITL a place to go, item 13. With no such field "1
    // TITL Dr." would be listed as unknown, and the multimedia title case could not tell the
    // person's own title from the one beneath OBJE.
    const ImportResult r = Import(Ged(lines), test::WithFreeFieldTags(6, 0, 0));
    // At(0) below needs a person to read. A failure here leaves the whole test, so the fixtures
    // after it do not run.
    ASSERT_GE(r.persons.count(), 1);
    for (const auto& [item, text] : f.items) EXPECT_EQ(ItemText(r.persons.At(0), item, false), text) << "item " << item;
    // Order and repeats count here: in the case of the second name, the empty "1 NAME" must come
    // before "1 NAME Anni /Berg/", as in the file.
    EXPECT_EQ(r.unknownLines, f.unknown);
  }
}

// The first link stands and a later one is refused, whether it repeats the first, as the second
// FAMS @F1@ does, or names another record for a place already taken, as FAMC @F3@ and HUSB @I3@
// do.
TEST(ImportFidelity, RepeatedLinksAreMadeOnce) {
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F1@", "1 FAMC @F2@", "1 FAMC @F3@",
                                     "0 @I2@ INDI", "0 @I3@ INDI", "0 @F1@ FAM", "1 HUSB @I1@", "1 HUSB @I3@",
                                     "1 CHIL @I2@", "1 CHIL @I2@", "0 @F2@ FAM", "0 @F3@ FAM"}));
  const Person& p = r.persons.At(0);
  EXPECT_EQ(p.marriageCount(), 1);
  // The number is the family's position in the file: @F2@ is the second FAM line.
  EXPECT_EQ(p.parentFamily(), 2);
  const Family& f = r.families.At(0);
  EXPECT_EQ(f.husband(), 1);
  EXPECT_EQ(f.childCount(), 1);
  EXPECT_EQ(r.unknownLines, (Lines{"1 FAMS @F1@", "1 FAMC @F3@", "1 HUSB @I3@", "1 CHIL @I2@"}));
}

// What a field cannot hold is cut to it, and the line is listed as cut, not as unknown.
TEST(ImportFidelity, ValuesCutToTheirFieldsAreListed) {
  // Notes are joined by "\r\n\r\n", four characters. Leaving three free makes the limit fall
  // inside that separator, before any letter of the next note.
  const std::string note(TextSlot::kMaxCharacters - 3, 'n');
  const ImportResult r = Import(Ged({"0 @I1@ INDI", "1 BIRT", "2 DATE 12 DECEMBER 1900 AD", "2 QUAY 23",
                                     "1 NOTE " + note, "1 NOTE more", "1 NOTE still more", "0 @F1@ FAM", "1 DIV",
                                     "2 DATE ABOUT 12 DECEMBER 1930"}));
  const Person& p = r.persons.At(0);
  EXPECT_EQ(p.Event(kBirth).date(), "12 DECEMBER 190");
  EXPECT_EQ(p.Event(kBirth).quality(), "2");
  // Three characters of the separator fill the slot, so nothing of "more" is stored. "still more"
  // then finds no room at all, yet its line is listed as cut just the same.
  EXPECT_EQ(p.Slot(kSlotNotes).text(), note + "\r\n\r");
  EXPECT_EQ(r.families.At(0).divorceDate(), "ABOUT 12 DECEMB");
  // Each entry pairs the line as read with the limit of its field, not with the number of
  // characters lost: "12 DECEMBER 1900 AD" has 19 characters and is listed with 15. Lines of
  // persons and families share one list, in file order.
  EXPECT_EQ(r.cutLines, (std::vector<CutLine>{{"2 DATE 12 DECEMBER 1900 AD", 15},
                                              {"2 QUAY 23", 1},
                                              {"1 NOTE more", TextSlot::kMaxCharacters},
                                              {"1 NOTE still more", TextSlot::kMaxCharacters},
                                              {"2 DATE ABOUT 12 DECEMBER 1930", 15}}));
  EXPECT_EQ(r.unknownCount(), 0);
}

}  // namespace
}  // namespace talvikko
