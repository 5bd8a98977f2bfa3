// The person record: its new form, display items and marks, field codes and the marriage list.

#include "model/Person.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/Links.h"
#include "model/ListMove.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

TEST(Person, NewPersonHasTheInstallationForm) {
  const Person p(7);
  EXPECT_EQ(p.number(), 7);
  EXPECT_TRUE(p.IsMale());
  EXPECT_FALSE(p.IsPlaceholder());
  EXPECT_EQ(p.headerLength(), 20);
  EXPECT_EQ(p.slotCount(), 10);
  EXPECT_EQ(p.eventCount(), 4);
  EXPECT_EQ(p.marriageCount(), 0);
  EXPECT_EQ(p.NumberText(), "7");
  // Number 0 is what makes a record a placeholder.
  EXPECT_TRUE(Person(0).IsPlaceholder());
}

TEST(PersonItems, NewPersonGivesOnlyTheQualityMarks) {
  const Person p(1);
  for (int item = 1; item <= 26; ++item) {
    // The quality of each of the four events starts as "0" and not as empty text, so these items
    // count as present in a new person.
    const bool quality = item == 20 || item == 22 || item == 24 || item == 26;
    EXPECT_EQ(ItemText(p, item, false), quality ? "0" : "") << "item " << item;
    EXPECT_EQ(HasItem(p, item), quality) << "item " << item;
  }
  // Numbers just outside 1-26 give empty text, even when marks are asked for.
  EXPECT_EQ(ItemText(p, 27, true), "");
  EXPECT_EQ(ItemText(p, 0, true), "");
}

// Every item from its own datum, each filled with a distinct text of two or more characters.
TEST(PersonItems, EachItemReadsItsDatumWithItsMark) {
  Person p(1);
  p.Slot(kSlotName).Set("Anna Berg");
  p.Slot(kSlotMaidenName).Set("Lind");
  p.Slot(kSlotOccupation).Set("Teacher");
  p.Slot(kSlotReference).Set("R12");
  p.Slot(kSlotAddress).Set("Street 1");
  p.Slot(kSlotNotes).Set("Notes");
  p.Slot(kSlotFreeField1).Set("F1");
  p.Slot(kSlotFreeField2).Set("F2");
  p.Slot(kSlotFreeField3).Set("F3");
  // The event number goes into each text, so that an item reading the wrong event or the wrong
  // field of it shows up in the table below.
  for (int e = 1; e <= 4; ++e) {
    p.Event(e).SetDate("D" + std::to_string(e));
    p.Event(e).place.Set("P" + std::to_string(e));
    p.Event(e).source.Set("S" + std::to_string(e));
    p.Event(e).SetQuality(std::to_string(e));
  }
  // These three marks come from the string table and are joined directly to the text; the others
  // are written out in the table, with the space that follows them.
  const std::string c = LoadText(text_id::kChristeningMark), b = LoadText(text_id::kBurialMark), s = LoadText(text_id::kSpouseMark);
  // Items 2-9 hold date and place in turn, so event e has items 2e and 2e + 1. Items 19-26 hold
  // source and quality in the same way: event 3 has 23 and 24. Item 16 is the name again,
  // differing from item 1 only by its mark.
  const struct {
    int item;
    std::string plain;
    std::string marked;
  } cases[] = {
      {1, "Anna Berg", "Anna Berg"},   {2, "D1", "\x83 D1"},         {3, "P1", "\x83 P1"},
      {4, "D2", c + "D2"},             {5, "P2", c + "P2"},          {6, "D3", "\x86 D3"},
      {7, "P3", "\x86 P3"},            {8, "D4", b + "D4"},          {9, "P4", b + "P4"},
      {10, "Lind", "Lind"},            {11, "Teacher", "Teacher"},   {12, "R12", "r R12"},
      {13, "F1", "F1"},                {14, "F2", "F2"},             {15, "F3", "F3"},
      {16, "Anna Berg", s + "Anna Berg"}, {17, "Street 1", "Street 1"}, {18, "Notes", "Notes"},
      {19, "S1", "S1"},                {20, "1", "1"},               {21, "S2", "S2"},
      {22, "2", "2"},                  {23, "S3", "S3"},             {24, "3", "3"},
      {25, "S4", "S4"},                {26, "4", "4"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ItemText(p, k.item, false), k.plain) << "item " << k.item;
    EXPECT_EQ(ItemText(p, k.item, true), k.marked) << "item " << k.item;
  }
}

TEST(PersonItems, OneCharacterTextGetsNoMark) {
  Person p(1);
  p.Slot(kSlotName).Set("A");
  p.Event(kBirth).SetDate("5");
  EXPECT_EQ(ItemText(p, 16, true), "A");
  EXPECT_EQ(ItemText(p, 2, true), "5");
  // Two characters are enough for the mark, which fixes the limit between "A" and "Al".
  p.Slot(kSlotName).Set("Al");
  EXPECT_EQ(ItemText(p, 16, true), LoadText(text_id::kSpouseMark) + "Al");
}

TEST(PersonFields, CodesSetTheirDatum) {
  Person p(1);
  // For the event fields the table takes the first and last code of each group of four: 31-34
  // dates, 35-38 qualities, 41-44 places and 61-64 sources, each running from birth to burial.
  const struct {
    int code;
    FieldValue value;
  } sets[] = {
      {1, 12},          {5, 3},           {70, 4},         {71, 5},           {21, "Name"},
      {30, "Free 3"},   {31, "1 JAN 1900"}, {34, "1950"},  {35, "A"},         {38, "9"},
      {41, "Turku"},    {44, "Pori"},     {61, "Book"},    {64, "Tomb"},      {26, "Street"},
      {27, "Note"},
  };
  for (const auto& s : sets) EXPECT_TRUE(SetPersonField(p, s.code, s.value)) << "code " << s.code;
  EXPECT_EQ(p.number(), 12);
  EXPECT_EQ(p.parentFamily(), 3);
  EXPECT_EQ(p.adoptiveFatherNumber(), 4);
  EXPECT_EQ(p.adoptiveMotherNumber(), 5);
  EXPECT_EQ(p.Name(), "Name");
  EXPECT_EQ(p.Slot(kSlotFreeField3).text(), "Free 3");
  EXPECT_EQ(p.Event(kBirth).date(), "1 JAN 1900");
  EXPECT_EQ(p.Event(kBurial).date(), "1950");
  EXPECT_EQ(p.Event(kBirth).quality(), "A");
  EXPECT_EQ(p.Event(kBurial).quality(), "9");
  EXPECT_EQ(p.Event(kBirth).place.text(), "Turku");
  EXPECT_EQ(p.Event(kBurial).place.text(), "Pori");
  EXPECT_EQ(p.Event(kBirth).source.text(), "Book");
  EXPECT_EQ(p.Event(kBurial).source.text(), "Tomb");

  // The appends of continuation lines.
  EXPECT_TRUE(SetPersonField(p, 50, "Town"));
  EXPECT_TRUE(SetPersonField(p, 51, "More"));
  EXPECT_TRUE(SetPersonField(p, 65, "page 2"));
  EXPECT_TRUE(SetPersonField(p, 67, "first"));
  EXPECT_EQ(p.Slot(kSlotAddress).text(), "Street\r\nTown");
  EXPECT_EQ(p.Slot(kSlotNotes).text(), "Note\r\nMore");
  EXPECT_EQ(p.Event(kBirth).source.text(), "Book\r\npage 2");
  // The break is added even when the source was empty, so the text then begins with it.
  EXPECT_EQ(p.Event(kDeath).source.text(), "\r\nfirst");
}

TEST(PersonFields, SexIsMaleOnlyForM) {
  const struct {
    FieldValue value;
    int sex;
  } cases[] = {{"M", 1}, {"F", 0}, {"m", 0}, {"X", 0}, {"", 0}, {'M', 1}, {"MALE", 1}};
  // Only the first character counts, and only as a capital: "MALE" gives 1, "m" and the empty text
  // give 0. A single character is accepted like a text.
  for (const auto& k : cases) {
    Person p(1);
    // Start from the opposite sex, so that a code that changed nothing would be noticed.
    p.SetSex(k.sex == 1 ? 0 : 1);
    EXPECT_TRUE(SetPersonField(p, 2, k.value));
    EXPECT_EQ(p.sex(), k.sex);
  }
}

TEST(PersonFields, UnknownCodesChangeNothing) {
  // Many of these lie right beside valid codes, such as 13 and 15 around 14, or 40 and 45 around
  // the places 41-44.
  for (int code : {0, 3, 4, 6, 13, 15, 20, 39, 40, 45, 52, 60, 69, 72, 999}) {
    Person p(1);
    EXPECT_FALSE(SetPersonField(p, code, "X")) << "code " << code;
    // Comparing with a new person covers the whole record, not just a field or two.
    EXPECT_EQ(p, Person(1)) << "code " << code;
  }
}

TEST(PersonFields, LongDatesAndQualitiesAreCut) {
  Person p(1);
  // Dates keep 15 characters: "ABT 12 JAN 1900" is exactly that long, so the last 0 of 19000 and
  // the rest fall away.
  SetPersonField(p, 32, "ABT 12 JAN 19000 or so");
  SetPersonField(p, 36, "12");
  EXPECT_EQ(p.Event(kChristening).date(), "ABT 12 JAN 1900");
  EXPECT_EQ(p.Event(kChristening).quality(), "1");
}

TEST(PersonFields, MarriagesFillInOrderUpToSix) {
  Person p(1);
  // Seven families are given for six positions. The seventh call still returns true, as the code
  // is known, but its family is dropped.
  for (int f = 11; f <= 17; ++f) EXPECT_TRUE(SetPersonField(p, 14, f));
  EXPECT_EQ(p.marriageCount(), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.Marriage(i), 10 + i);
}

// Reads all six positions, not just the counted ones, so a comparison also shows whether the free
// positions give 0.
std::array<int, 6> Marriages(const Person& p) {
  std::array<int, 6> m{};
  for (int i = 1; i <= 6; ++i) m[static_cast<std::size_t>(i - 1)] = p.Marriage(i);
  return m;
}

Person WithMarriages(std::initializer_list<int16_t> families) {
  Person p(1);
  // AddMarriage reports nothing when it leaves a family out, so a list with duplicates or more
  // than six families comes out shorter.
  for (int16_t f : families) AddMarriage(p, f);
  return p;
}

TEST(Marriages, AddTakesTheLowestFreePositionOnce) {
  Person p = WithMarriages({4, 9});
  AddMarriage(p, 9);
  EXPECT_EQ(p.marriageCount(), 2);
  EXPECT_EQ(Marriages(p), (std::array<int, 6>{4, 9, 0, 0, 0, 0}));

  p = WithMarriages({1, 2, 3, 4, 5, 6});
  AddMarriage(p, 7);
  EXPECT_EQ(p.marriageCount(), 6);
  EXPECT_EQ(Marriages(p), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(Marriages, CopyHoldsOnlyTheCountedPositions) {
  Person p = WithMarriages({4, 9, 2});
  EXPECT_EQ(p.Marriages(), (std::array<int16_t, 6>{4, 9, 2, 0, 0, 0}));
  // Lowering the count is enough to keep the third family out of the copy; the places beyond the
  // count are filled with 0.
  p.SetMarriageCount(2);
  EXPECT_EQ(p.Marriages(), (std::array<int16_t, 6>{4, 9, 0, 0, 0, 0}));
}

TEST(Marriages, DropMovesTheLaterOnesUp) {
  Person p = WithMarriages({4, 9, 2});
  DropMarriage(p, 9);
  EXPECT_EQ(p.marriageCount(), 2);
  EXPECT_EQ(Marriages(p), (std::array<int, 6>{4, 2, 0, 0, 0, 0}));

  p = WithMarriages({1, 2, 3, 4, 5, 6});
  DropMarriage(p, 1);
  EXPECT_EQ(Marriages(p), (std::array<int, 6>{2, 3, 4, 5, 6, 0}));
  // The list is now 2-6 with the last position free. Dropping 0 must not match that free position
  // and lower the count, and 8 is not in the list.
  DropMarriage(p, 0);
  DropMarriage(p, 8);
  EXPECT_EQ(p.marriageCount(), 5);
}

TEST(Marriages, MoveSwapsWithTheNeighbourAndAlwaysSetsDataChanged) {
  const struct {
    std::initializer_list<int16_t> before;
    int position;
    int direction;
    std::array<int, 6> after;
  } cases[] = {
      {{4, 9, 2}, 2, kMoveUp, {9, 4, 2, 0, 0, 0}},
      {{4, 9, 2}, 2, kMoveDown, {4, 2, 9, 0, 0, 0}},
      {{4, 9, 2}, 1, kMoveUp, {4, 9, 2, 0, 0, 0}},
      {{4, 9, 2}, 3, kMoveDown, {4, 9, 2, 0, 0, 0}},
      {{4}, 1, kMoveDown, {4, 0, 0, 0, 0, 0}},
      {{4, 9}, 3, kMoveUp, {4, 9, 0, 0, 0, 0}},
  };
  for (const auto& k : cases) {
    Person p = WithMarriages(k.before);
    // A new database for each case, so that the flag set by one cannot satisfy the check in the
    // next.
    Database db;
    MoveMarriage(db, p, k.position, k.direction);
    EXPECT_EQ(Marriages(p), k.after) << "position " << k.position << " direction " << k.direction;
    EXPECT_TRUE(db.dataChanged);
  }
}

}  // namespace
}  // namespace talvikko
