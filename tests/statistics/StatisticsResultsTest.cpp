// The four statistics: what each bar counts, the scopes, the percentages and the titles.

#include "statistics/StatisticsResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FamilyBuilder.h"

namespace talvikko::test {
namespace {

// Runs ComputeStatistic on small families built in memory and checks its totals, percentages,
// labels and titles. A test fills db through the inherited builder functions, calls Compute for
// one kind and scope, and reads the result it returns. The bars and labels are numbered from 1, so
// Bars drops element 0 and puts bar n at index n - 1. The date format and date rules are fixture
// members handed over on each call, so a test can change the format and compute again over the
// same persons.
class StatisticsTest : public ::testing::Test, protected FamilyBuilder {
 protected:
  // The base is constructed before db, which is fine only because FamilyBuilder does no more than
  // keep the reference.
  StatisticsTest() : FamilyBuilder(db) {}

  int Person(const char* name, const char* birth, const char* death = "") {
    const int n = AddPerson(name);
    P(n).Event(kBirth).SetDate(birth);
    P(n).Event(kDeath).SetDate(death);
    return n;
  }

  // A chosen number of 0 becomes a null person. A refused computation is noted as a failure here,
  // and the untouched result still goes back to the caller.
  StatisticsResults Compute(StatisticKind kind, StatisticScope scope = StatisticScope::AllPersons, int chosen = 0) {
    StatisticsResults r;
    EXPECT_TRUE(ComputeStatistic(r, kind, scope, chosen ? &P(chosen) : nullptr, db, dateFormat, rules));
    return r;
  }

  // Buckets 0-12 counted before the percentages: with a total of 100 they are the same.
  static std::vector<int32_t> Bars(const StatisticsResults& r) { return {r.counts.begin() + 1, r.counts.end()}; }

  Database db;
  int dateFormat = 1;
  DateRules rules = MakeDateRules(2024);
};

TEST_F(StatisticsTest, ChildrenPerMarriageCountsEveryFamilyByItsChildrenAndElevenOrMoreInTheLastBar) {
  const std::vector<int> childCounts = {0, 0, 1, 2, 10, 11, 12, 36};
  for (int children : childCounts) {
    std::vector<int> kids;
    for (int c = 0; c < children; ++c) kids.push_back(AddPerson("child"));
    AddFamily(0, 0, kids);
  }
  // The appended family is the last one, so count() is its number. Once replaced by a placeholder
  // it must not count: the total below stays 8, not 9.
  AppendFamily(db);
  db.families.ReplaceWithPlaceholder(db.families.count());  // a dissolved family is not a marriage
  const StatisticsResults r = Compute(StatisticKind::ChildrenPerMarriage);
  EXPECT_EQ(r.total, 8u);
  // 2, 1, 1, 0 ... of 8: 25, 13 (12.5 rounded away from zero), 13; bar 11 (10 children) 13;
  // bar 12 (11, 12 and 36 children) 38 (37.5).
  EXPECT_EQ(Bars(r), (std::vector<int32_t>{25, 13, 13, 0, 0, 0, 0, 0, 0, 0, 13, 38}));
  EXPECT_EQ(r.labels[1], "0");
  EXPECT_EQ(r.labels[11], "10");
  EXPECT_EQ(r.labels[12], "11>");
  EXPECT_EQ(r.title, "Children pr. marriage");
}

TEST_F(StatisticsTest, AgeAtDeathFallsInTheBarOfItsRange) {
  struct AgeCase {
    const char* birth;
    const char* death;
    int bar;  // 0: not counted
  };
  // The cases sit on both sides of the limits between bars: 10 years is still bar 1 and 11 is bar
  // 2, 60 is bar 6 and 61 to 65 bar 7, 85 is bar 11 and 86 bar 12. At the far end 200 years still
  // counts, but 201 does not.
  const AgeCase cases[] = {
      {"22 Mar 1955", "21 Mar 1966", 1},   // the day before the 11th birthday
      {"22 Mar 1955", "22 Mar 1966", 2},   // on it
      {"01 Jan 1900", "01 Jan 1900", 1},   // 0 years
      {"01 Jan 1900", "01 Jan 1960", 6},   // 60
      {"01 Jan 1900", "01 Jan 1961", 7},   // 61
      {"01 Jan 1900", "01 Jan 1965", 7},   // 65
      {"01 Jan 1900", "01 Jan 1966", 8},   // 66
      {"01 Jan 1900", "01 Jan 1985", 11},  // 85
      {"01 Jan 1900", "01 Jan 1986", 12},  // 86
      {"01 Jan 1700", "01 Jan 1900", 12},  // 200
      {"01 Jan 1700", "02 Jan 1901", 0},   // 201
      {"01 Jan 1900", "", 0},              // still alive, or unknown
      {"", "01 Jan 1900", 0},
      {"01 Jan 1900", "1900-01-01", 0},    // a death date that does not fit
  };
  for (const AgeCase& c : cases) {
    // Each case starts with an empty database, so its one person makes a bar of 100 % or none at
    // all. Assigning to db keeps the same object, so the builder's reference still holds.
    db = Database{};
    Person("Case", c.birth, c.death);
    const StatisticsResults r = Compute(StatisticKind::AgeAtDeath);
    std::vector<int32_t> expected(12, 0);
    if (c.bar != 0) expected[static_cast<std::size_t>(c.bar - 1)] = 100;
    EXPECT_EQ(Bars(r), expected) << c.birth << " to " << c.death;
    EXPECT_EQ(r.total, c.bar != 0 ? 1u : 0u) << c.birth << " to " << c.death;
  }
  // The database still holds the last case, which counts nobody: the labels must be filled in even
  // when the total is 0.
  EXPECT_EQ(Compute(StatisticKind::AgeAtDeath).labels[12], "86>");
}

TEST_F(StatisticsTest, MonthStatisticsCountOnlyDatesThatGiveAMonth) {
  Person("March", "22 Mar 1955", "01 Dec 2001");
  Person("Year only", "1955", "Abt Dec 2001");
  Person("Qualified month", "Bef Mar 1955", "");
  Person("Not fitting", "22-03-1955", "");
  Person("No dates", "");
  StatisticsResults birth = Compute(StatisticKind::MonthOfBirth);
  // "22 Mar 1955" and "Bef Mar 1955" count. The year alone, the date with a numeric month and the
  // empty date give no month.
  EXPECT_EQ(birth.total, 2u);
  EXPECT_EQ(birth.counts[3], 100);
  EXPECT_EQ(birth.labels[1], "Jan");
  EXPECT_EQ(birth.labels[12], "Dec");
  const StatisticsResults death = Compute(StatisticKind::MonthOfDeath);
  // "Abt Dec 2001" counts along with the full date, so both deaths fall in December.
  EXPECT_EQ(death.total, 2u);
  EXPECT_EQ(death.counts[12], 100);

  dateFormat = 0;  // free format: no date gives a month
  for (StatisticKind kind : {StatisticKind::MonthOfBirth, StatisticKind::MonthOfDeath, StatisticKind::AgeAtDeath}) {
    const StatisticsResults none = Compute(kind);
    EXPECT_EQ(none.total, 0u);
    // A total of 0 must give percentages of 0, with no division by the total.
    EXPECT_EQ(none.LargestPercentage(), 0);
  }
}

TEST_F(StatisticsTest, AncestorsAlongTwoLinesAreCountedTwiceAndDescendantsBelowThePerson) {
  // The child's parents are cousins: the great-grandparents are his ancestors twice over.
  const int greatGrandfather = Person("Great-grandfather", "01 Jan 1850");
  const int greatGrandmother = Person("Great-grandmother", "01 Jan 1852");
  const int grandfather = Person("Grandfather", "01 Feb 1880");
  const int grandaunt = Person("Grandaunt", "01 Feb 1882");
  AddFamily(greatGrandfather, greatGrandmother, {grandfather, grandaunt});
  const int father = Person("Father", "01 Mar 1910");
  const int mother = Person("Mother", "01 Mar 1912");
  AddFamily(grandfather, 0, {father});
  AddFamily(0, grandaunt, {mother});
  const int child = Person("Child", "01 Apr 1940");
  AddFamily(father, mother, {child});

  StatisticsResults r = Compute(StatisticKind::MonthOfBirth, StatisticScope::AncestorsOf, child);
  // Child, father, grandfather, the two great-grandparents, mother, grandaunt, the two again.
  EXPECT_EQ(r.total, 9u);
  // The birth months tell the generations apart. January has the great-grandparents twice, 4 of 9
  // or 44 %; February the grandfather and the grandaunt, 22 %; March the parents, 22 %; April the
  // child himself, 11 %.
  EXPECT_EQ(Bars(r), (std::vector<int32_t>{44, 22, 22, 11, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.title, "Month of birth for ancestors of Child");
  EXPECT_EQ(r.chosenPerson, child);

  r = Compute(StatisticKind::MonthOfBirth, StatisticScope::DescendantsOf, grandaunt);
  EXPECT_EQ(r.total, 3u);  // grandaunt, mother, child
  // One of three is 33 % in each bar. The bars are rounded one by one, so they need not add up to
  // 100.
  EXPECT_EQ(Bars(r), (std::vector<int32_t>{0, 33, 33, 33, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.title, "Month of birth for descendants of Grandaunt");

  // Nobody here has a date of death, yet the title is still made.
  EXPECT_EQ(Compute(StatisticKind::MonthOfDeath).title, "Month of death for all persons");
  EXPECT_EQ(Compute(StatisticKind::AgeAtDeath, StatisticScope::AncestorsOf, child).title,
            "Age at death for ancestors of Child");
}

TEST_F(StatisticsTest, AncestorsAlongManyLinesAreCountedPastSixteenBits) {
  // Sixteen generations of a brother and sister who marry: each generation back doubles the
  // lines, so the child and his ancestors are counted 2^17 - 1 times.
  int father = Person("Father", "01 Jan 1900");
  int mother = Person("Mother", "01 Jan 1900");
  const int child = Person("Child", "01 Jan 1900");
  AddFamily(father, mother, {child});
  // The pair above is the first generation and the loop adds 15 more. The lines add up to 2 + 4 +
  // ... + 2^16 = 2^17 - 2, and the child makes 2^17 - 1, from only 33 persons.
  for (int generation = 1; generation < 16; ++generation) {
    const int grandfather = Person("Grandfather", "01 Jan 1900");
    const int grandmother = Person("Grandmother", "01 Jan 1900");
    // Father and mother become children of the same new pair, so each of them leads back to both
    // grandparents.
    AddFamily(grandfather, grandmother, {father, mother});
    father = grandfather;
    mother = grandmother;
  }
  const StatisticsResults r = Compute(StatisticKind::MonthOfBirth, StatisticScope::AncestorsOf, child);
  EXPECT_EQ(r.total, 131071u);
  // All were born in January, so the percentage too must be worked out from a count above 65535.
  EXPECT_EQ(r.counts[1], 100);
}

TEST_F(StatisticsTest, AScopeOfAPersonWithoutAPersonChangesNothing) {
  Person("Anna", "01 Jan 1900");
  // A real result comes first, with 100 % in January, so that a refused call that cleared or half
  // filled it would show.
  StatisticsResults r = Compute(StatisticKind::MonthOfBirth);
  const StatisticsResults before = r;
  for (StatisticScope scope : {StatisticScope::AncestorsOf, StatisticScope::DescendantsOf}) {
    // Another kind is asked for than the one r holds, so a title written before the refusal would
    // differ from the earlier one.
    EXPECT_FALSE(ComputeStatistic(r, StatisticKind::AgeAtDeath, scope, nullptr, db, dateFormat, rules));
    EXPECT_EQ(r.title, before.title);
    EXPECT_EQ(r.counts, before.counts);
  }
  // Children per marriage has no scope and needs no person.
  EXPECT_TRUE(ComputeStatistic(r, StatisticKind::ChildrenPerMarriage, StatisticScope::AncestorsOf, nullptr, db,
                               dateFormat, rules));
  EXPECT_EQ(r.title, "Children pr. marriage");
}

TEST_F(StatisticsTest, LinksThatMakeAPersonHisOwnAncestorStillGiveAStatistic) {
  const int a = Person("A", "01 Jan 1900");
  const int b = Person("B", "01 Feb 1900");
  AddFamily(a, 0, {b});
  // The builder expects this link to be accepted, although it closes the circle.
  AddFamily(b, 0, {a});  // B is A's father and A is B's
  // The walk has to stop when it comes back to A: A and B are counted once each, in either
  // direction.
  EXPECT_EQ(Compute(StatisticKind::MonthOfBirth, StatisticScope::AncestorsOf, a).total, 2u);
  EXPECT_EQ(Compute(StatisticKind::MonthOfBirth, StatisticScope::DescendantsOf, a).total, 2u);
}

}  // namespace
}  // namespace talvikko::test
