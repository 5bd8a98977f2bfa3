// Sort keys of the person lists and how keys compare.

#include "model/PersonEntry.h"

#include <gtest/gtest.h>

#include "model/Person.h"

namespace talvikko {
namespace {

TEST(LastNameKey, PutsTheSurnameFirst) {
  const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"Hans Peter Jensen", "Jensen, Hans Peter"},
      {"Hans Jensen Jr.", "Jensen Jr., Hans"},       // words ending in a full stop stay with it
      {"Hans Jensen Jr. Sr.", "Jensen Jr. Sr., Hans"},
      {"Jensen", "Jensen"},
      {"N.N.", "N.N."},                              // no blank: the whole name
      {"Hans Jr.", "Hans Jr."},                      // nothing before the surname's blank
      {"Hans Jensen  ", "Jensen  , Hans"},            // trailing blanks stay
      {"Hans  Jensen", "Jensen, Hans "},
      {" Jensen", " Jensen"},                        // a leading blank breaks no word
      {"", ""},
      {"   ", "   "},
  };
  for (const auto& c : cases) {
    const std::string key = LastNameKey(c.name);
    EXPECT_EQ(key, c.key) << c.name;
    if (key != c.name) {
      EXPECT_EQ(key.size(), std::string_view(c.name).size() + 1) << c.name;  // the blank becomes ", "
    }
  }
}

TEST(CompareKeys, FoldsOnlyAsciiLettersAndPutsPrefixesFirst) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"Anna Berg", "ANNA BERG", 0},
      {"", "", 0},
      {"Aagaard, Ole", "Zachariassen, Bo", -1},
      {"a", "B", -1},          // folded: A before B, though a is above B as a byte
      {"[", "a", 1},           // [ comes after A, though before a as a byte
      {"\xE4", "\xC4", 1},     // national letters compare by their codes, unfolded
      {"\xC4", "Z", 1},
      {"Jens", "Jensen", -1},  // a prefix first
      {"", "0", -1},
      {"0", "19550322", -1},
      {"8000000", "19550322", 1},  // date keys compare as texts
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(CompareKeys(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(sign(CompareKeys(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
  }
}

TEST(SortKey, EachKindHasItsKey) {
  const DateRules rules = MakeDateRules(2024);
  Person p(1);
  p.Slot(kSlotName).Set("Hans Peter Jensen");
  p.Slot(kSlotReference).Set("R12");
  p.Event(kBirth).SetDate("22 Mar 1955");
  EXPECT_EQ(SortKey(kSortNone, p, 1, rules), "");
  EXPECT_EQ(SortKey(kSortFirstName, p, 1, rules), "Hans Peter Jensen");
  EXPECT_EQ(SortKey(kSortLastName, p, 1, rules), "Jensen, Hans Peter");
  EXPECT_EQ(SortKey(kSortReference, p, 1, rules), "R12");
  EXPECT_EQ(SortKey(kSortBirthDate, p, 1, rules), "19550322");
  EXPECT_EQ(SortKey(kSortReference, Person(2), 1, rules), "");
}

TEST(SortKey, DatesOfBirthGiveTheDigitsOfTheirValue) {
  const DateRules rules = MakeDateRules(2024);
  const struct {
    int dateFormat;
    const char* birth;
    const char* key;
  } cases[] = {
      {1, "Abt 1955", "19550000"},  // the qualifier does not change the key
      {1, "1955", "19550000"},
      {1, "Mar 1955", "19550300"},
      {1, "800", "8000000"},
      {2, "22-03-1955", "19550322"},
      {5, "03-22-1955", "19550322"},
      {1, "", "0"},
      {1, "22-03-1955", "0"},       // does not fit the format
      {1, "2099", "0"},
      {0, "22 Mar 1955", "0"},      // free format
  };
  for (const auto& c : cases) {
    Person p(1);
    p.Event(kBirth).SetDate(c.birth);
    EXPECT_EQ(SortKey(kSortBirthDate, p, c.dateFormat, rules), c.key) << c.birth << " in format " << c.dateFormat;
  }
}

}  // namespace
}  // namespace talvikko
