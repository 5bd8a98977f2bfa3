// The sorted person lists: which persons enter, in which order, and how ties fall.

#include "model/SortedPersonList.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "model/Database.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko {
namespace {

struct Sample {
  const char* name;
  const char* reference;
  const char* birth;
};

// Person 5 is a placeholder and person 6 has no name; neither is ever listed.
Database SampleDatabase() {
  const Sample samples[] = {
      {"Anna Berg", "R2", "22 Mar 1955"},
      {"anna berg", "r1", "Abt 1955"},
      {"ANNA BERG", "", "800"},
      {"Ole Aagaard", "", ""},
      {"Deleted", "", ""},
      {"", "R0", "1900"},
      {"Bo Zachariassen", "", "22-03-1955"},
      {"Hans Jensen Jr.", "R2", "01 Jan 1956"},
  };
  Database db;
  test::FamilyBuilder records(db);
  for (const Sample& s : samples) records.AddPerson(s.name, s.reference, s.birth);
  db.persons.ReplaceWithPlaceholder(5);
  return db;
}

std::vector<int> Numbers(const SortedPersonList& list) {
  std::vector<int> numbers;
  for (const PersonEntry& e : list) numbers.push_back(e.person().number());
  return numbers;
}

struct OrderCase {
  int16_t sortKind;
  int dateFormat;
  std::vector<int> numbers;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << "sort kind " << c.sortKind << ", date format " << c.dateFormat;
}

class SortedPersonListOrders : public ::testing::TestWithParam<OrderCase> {
 protected:
  Database db = SampleDatabase();
  const DateRules rules = MakeDateRules(2024);
};

TEST_P(SortedPersonListOrders, FillListsNamedPersonsInKeyOrder) {
  const OrderCase& c = GetParam();
  SortedPersonList list(c.sortKind, c.dateFormat, rules);
  list.Fill(db.persons);
  EXPECT_EQ(Numbers(list), c.numbers);
  for (int i = 1; i < list.count(); ++i)
    EXPECT_LE(CompareKeys(list.At(i - 1).key(), list.At(i).key()), 0) << "entry " << i;
}

TEST_P(SortedPersonListOrders, FillGivesTheOrderOfInsertingOneByOne) {
  const OrderCase& c = GetParam();
  SortedPersonList inserted(c.sortKind, c.dateFormat, rules);
  for (const auto& p : db.persons) {
    if (!p->IsPlaceholder() && !p->Name().empty()) inserted.Insert(*p);
  }
  EXPECT_EQ(Numbers(inserted), c.numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortedPersonListOrders,
    ::testing::Values(
        // Anna Berg, anna berg and ANNA BERG have equal keys: the highest number first.
        OrderCase{kSortFirstName, 1, {3, 2, 1, 7, 8, 4}},
        // Aagaard before Berg before Jensen Jr. before Zachariassen.
        OrderCase{kSortLastName, 1, {4, 3, 2, 1, 8, 7}},
        OrderCase{kSortReference, 1, {7, 4, 3, 2, 8, 1}},
        // No date (or one that does not fit) first; the year 800 after 1955 and 1956.
        OrderCase{kSortBirthDate, 1, {7, 4, 2, 1, 8, 3}},
        OrderCase{kSortBirthDate, 2, {8, 4, 1, 2, 7, 3}},
        // Free format: every key "0", so the list is in descending number, as with no key.
        OrderCase{kSortBirthDate, 0, {8, 7, 4, 3, 2, 1}},
        OrderCase{kSortNone, 1, {8, 7, 4, 3, 2, 1}}));

TEST(SortedPersonList, FillReplacesWhatTheListHeld) {
  Database db = SampleDatabase();
  SortedPersonList list(kSortFirstName, 1, MakeDateRules(2024));
  list.Fill(db.persons);
  list.Fill(db.persons);
  EXPECT_EQ(list.count(), 6);
  list.Clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(db.persons.count(), 8);  // the persons are the collection's, not the list's
}

}  // namespace
}  // namespace talvikko
