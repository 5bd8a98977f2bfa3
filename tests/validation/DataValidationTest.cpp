// The data validation: each check of persons and families, their order, the date format's part
// in them, and persons who are their own ancestors.

#include "validation/DataValidation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/FamilyBuilder.h"

namespace talvikko {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of ValidationFinding and not in the test namespace. With it, a failed comparison shows readable
// findings.
void PrintTo(const ValidationFinding& f, std::ostream* os) {
  *os << (f.isPerson ? "person " : "family ") << f.subject << " code " << f.code;
}

namespace test {
namespace {

namespace pf = person_finding;
namespace ff = family_finding;

// The casts are required because braces do not allow an int to be narrowed to int16_t.
ValidationFinding OfPerson(int number, int16_t code) { return {static_cast<int16_t>(number), true, code}; }
ValidationFinding OfFamily(int number, int16_t code) { return {static_cast<int16_t>(number), false, code}; }

class ValidationTest : public ::testing::Test, protected FamilyBuilder {
 protected:
  ValidationTest() : FamilyBuilder(db) {}

  // A person with the four dates birth, christening, death and burial.
  int Person(std::vector<const char*> dates, bool male = true) {
    const int n = AddPerson("Person", male);
    // The position in the list picks the event, counted from kBirth. A shorter list leaves the
    // later events untouched, and an empty string holds the place of an unknown date.
    for (std::size_t e = 0; e < dates.size(); ++e) P(n).Event(static_cast<int>(e) + kBirth).SetDate(dates[e]);
    return n;
  }

  // Reads the fixture's members at the moment of the call, so a test can change the format or the
  // database first.
  std::vector<ValidationFinding> Run() const { return ValidateDatabase(db, dateFormat, rules); }

  Database db;
  int dateFormat = 1;
  // Built from a fixed number and not from the clock, so the results do not change with the day
  // the tests run.
  DateRules rules = MakeDateRules(2024);
};

TEST_F(ValidationTest, PersonChecks) {
  struct PersonCase {
    const char* what;
    std::vector<const char*> dates;
    std::vector<int16_t> codes;
  };
  // An event gives at most one sequence finding, however many earlier dates it precedes: the dates
  // 1960, 1950, 1940, 1930 give three findings, not six. It is also not enough to follow the
  // nearest earlier event: a burial in 1955 after a death in 1950 is still reported against the
  // birth in 1960. For age, full years count: 2 Jan 1800 to 1 Jan 1931 is 130 years and passes,
  // while one day more makes 131 and is reported.
  const PersonCase cases[] = {
      {"all in order", {"01 Jan 1900", "02 Jan 1900", "01 Jan 1960", "05 Jan 1960"}, {}},
      {"birth and christening on one day", {"01 Jan 1900", "01 Jan 1900"}, {}},
      {"each date before the one before it",
       {"01 Jan 1960", "01 Jan 1950", "01 Jan 1940", "01 Jan 1930"},
       {pf::kEventSequence, pf::kEventSequence, pf::kEventSequence}},
      {"death before birth, christening unknown", {"01 Jan 1960", "", "01 Jan 1950"}, {pf::kEventSequence}},
      {"burial before birth but after death", {"01 Jan 1960", "", "01 Jan 1950", "01 Jan 1955"},
       {pf::kEventSequence, pf::kEventSequence}},
      {"dates that do not fit", {"1900-01-01", "02 Jan 1900", "32 Jan 1960", "x"},
       {pf::kBirthDate, pf::kDeathDate, pf::kBurialDate}},
      {"a christening date that does not fit is not compared", {"01 Jan 1960", "Jan 31 1950"}, {pf::kChristeningDate}},
      {"131 years", {"01 Jan 1800", "", "01 Jan 1931"}, {pf::kVeryHighAge}},
      {"130 years", {"01 Jan 1800", "", "01 Jan 1930"}, {}},
      {"130 years and a day short of 131", {"02 Jan 1800", "", "01 Jan 1931"}, {}},
      {"a year only is a value too", {"1900", "1899"}, {pf::kEventSequence}},
  };
  for (const PersonCase& c : cases) {
    // Assigning a new database empties the same object the builder works on, so each case starts
    // without the persons of the one before.
    db = Database{};
    const int n = Person(c.dates);
    std::vector<ValidationFinding> expected;
    for (int16_t code : c.codes) expected.push_back(OfPerson(n, code));
    EXPECT_EQ(Run(), expected) << c.what;
  }
}

TEST_F(ValidationTest, MarriagesOutOfOrderAndEqualMarriageDates) {
  struct MarriageCase {
    std::vector<const char*> dates;
    int findings;
  };
  // Unlike birth and christening, two marriages on one day count as out of order. Each date is
  // held against the latest one so far: after 1930 and 1920, the year 1925 follows its neighbour
  // but still precedes 1930, which makes the second finding.
  const MarriageCase cases[] = {
      {{"01 Jan 1920", "01 Jan 1930", "01 Jan 1940"}, 0},
      {{"01 Jan 1920", "01 Jan 1920"}, 1},                  // the same day
      {{"01 Jan 1930", "01 Jan 1920", "01 Jan 1925"}, 2},   // both later ones before the first
      {{"01 Jan 1930", "", "01 Jan 1940"}, 0},              // an unknown date is passed over
      {{"01 Jan 1930", "1930-01-01", "01 Jan 1920"}, 1},    // so is one that does not fit
  };
  for (const MarriageCase& c : cases) {
    db = Database{};
    const int husband = Person({});
    for (const char* date : c.dates) {
      // Each wife is a new female person without dates, so she adds no findings of her own.
      const int family = AddFamily(husband, Person({}, false), {});
      F(family).SetMarriageDate(date);
    }
    std::vector<ValidationFinding> sequence;
    // The marriage date that does not fit also gives a family finding, so only the findings about
    // persons are kept for the comparison.
    for (const ValidationFinding& f : Run()) {
      if (f.isPerson) sequence.push_back(f);
    }
    // The round brackets build a vector of that many equal findings; all of them name the husband,
    // not the marriage concerned.
    EXPECT_EQ(sequence, std::vector<ValidationFinding>(static_cast<std::size_t>(c.findings),
                                                       OfPerson(husband, pf::kMarriageSequence)))
        << c.dates.size() << " marriages from " << c.dates[0];
  }
}

TEST_F(ValidationTest, FamilyChecks) {
  struct FamilyCase {
    const char* what;
    bool husbandMale, wifeMale;
    const char* married;
    const char* divorced;
    std::vector<const char*> childBirths;
    std::vector<int16_t> codes;
  };
  // Children follow the rule for marriages: equal birth dates are reported, and an empty one is
  // passed over. With 1925, 1921, unknown and 1923, both 1921 and 1923 precede 1925, hence two
  // findings.
  const FamilyCase cases[] = {
      {"all well", true, false, "01 Jun 1920", "01 Jun 1930", {"01 Jan 1921", "01 Jan 1923"}, {}},
      {"both of the wrong sex", false, true, "", "", {}, {ff::kHusbandNotMale, ff::kWifeNotFemale}},
      {"dates that do not fit", true, false, "01 Xyz 1920", "1930-06-01", {}, {ff::kMarriageDate, ff::kDivorceDate}},
      {"divorced before married", true, false, "01 Jun 1920", "01 Jun 1919", {}, {ff::kDivorcedBeforeMarried}},
      {"twins", true, false, "", "", {"01 Jan 1921", "01 Jan 1921"}, {ff::kChildrenSequence}},
      {"children out of order", true, false, "", "", {"01 Jan 1925", "01 Jan 1921", "", "01 Jan 1923"},
       {ff::kChildrenSequence, ff::kChildrenSequence}},
  };
  for (const FamilyCase& c : cases) {
    db = Database{};
    const int husband = AddPerson("Husband", c.husbandMale);
    const int wife = AddPerson("Wife", c.wifeMale);
    std::vector<int> children;
    for (const char* birth : c.childBirths) children.push_back(Person({birth}));
    const int family = AddFamily(husband, wife, children);
    F(family).SetMarriageDate(c.married);
    F(family).SetDivorceDate(c.divorced);
    std::vector<ValidationFinding> expected;
    for (int16_t code : c.codes) expected.push_back(OfFamily(family, code));
    EXPECT_EQ(Run(), expected) << c.what;
  }
}

TEST_F(ValidationTest, ADivorceInFreeTextUnderAFixedFormatIsReportedButNotCompared) {
  // Format 2 accepts 01-06-1920, so the marriage gives no finding. The divorce text contains an
  // earlier year, yet only its form is reported.
  dateFormat = 2;
  const int family = AddFamily(AddPerson("Husband"), AddPerson("Wife", false), {});
  F(family).SetMarriageDate("01-06-1920");
  F(family).SetDivorceDate("sometime in 1910");
  EXPECT_EQ(Run(), (std::vector<ValidationFinding>{OfFamily(family, ff::kDivorceDate)}));
}

TEST_F(ValidationTest, FreeFormatMakesNoDateOrderOrAgeFindingsOnlyTheSexChecks) {
  dateFormat = 0;
  // Under format 1 these entries would give findings for form, order and age: a burial in 1700
  // before a birth in 1960, a life of 200 years, a child of 1950 listed before one of 1940. Format
  // 0 leaves only the husband's sex.
  Person({"01 Jan 1960", "x", "01 Jan 1800", "1700"});
  const int husband = Person({"01 Jan 1700", "", "01 Jan 1900"}, false);
  const int family = AddFamily(husband, Person({}, false), {Person({"1950"}), Person({"1940"})});
  F(family).SetMarriageDate("31 Feb 1920");
  F(family).SetDivorceDate("1900");
  EXPECT_EQ(Run(), (std::vector<ValidationFinding>{OfFamily(family, ff::kHusbandNotMale)}));
}

TEST_F(ValidationTest, PersonsComeBeforeFamiliesEachWithFindingsInCheckOrder) {
  const int first = Person({"01 Jan 1960", "x", "01 Jan 1950"});
  const int wife = Person({"01 Jan 1700", "", "01 Jan 1900"}, true);
  const int family = AddFamily(first, wife, {});
  F(family).SetMarriageDate("x");
  const int placeholder = Person({"x"});
  // The placeholder takes the place of a person whose birth date would be reported. No finding is
  // expected for him, while the person added after him is still checked.
  db.persons.ReplaceWithPlaceholder(placeholder);
  const int last = Person({"x"});
  EXPECT_EQ(Run(), (std::vector<ValidationFinding>{OfPerson(first, pf::kChristeningDate),
                                                   OfPerson(first, pf::kEventSequence),
                                                   OfPerson(wife, pf::kVeryHighAge), OfPerson(last, pf::kBirthDate),
                                                   OfFamily(family, ff::kWifeNotFemale),
                                                   OfFamily(family, ff::kMarriageDate)}));
}

TEST_F(ValidationTest, AnEmptyDatabaseHasNoFindings) { EXPECT_TRUE(Run().empty()); }

TEST_F(ValidationTest, EveryPersonOnALoopOfParentLinksIsReportedOnceAfterHisOtherFindings) {
  // A is B's father, B is C's father and C is A's father; D is a child of A and his own son
  // E is his own father. D is not on the loop, only below it.
  const int a = Person({"x"});
  const int b = Person({});
  const int c = Person({});
  const int d = Person({});
  const int e = Person({});
  // Zero stands for no wife and brings no finding about her sex. Going up from D leads to A, C, B
  // and back to A without ever meeting D again, so a search has to end there without reporting
  // him.
  AddFamily(a, 0, {b, d});
  AddFamily(b, 0, {c});
  AddFamily(c, 0, {a});
  // The shortest loop: one person is both husband and child of the same family.
  AddFamily(e, 0, {e});
  EXPECT_EQ(Run(), (std::vector<ValidationFinding>{OfPerson(a, pf::kBirthDate), OfPerson(a, pf::kOwnAncestor),
                                                   OfPerson(b, pf::kOwnAncestor), OfPerson(c, pf::kOwnAncestor),
                                                   OfPerson(e, pf::kOwnAncestor)}));
}

TEST_F(ValidationTest, ALongLineOfAncestorsIsNoLoop) {
  // As long as the database can be: the search for loops must not run out of stack.
  int child = Person({});
  // Starts at 1 because the first child already exists, which makes kMaxEntries persons in all.
  // The line is built from the youngest upwards, so the ancestors of the first person span its
  // whole length. Nobody has dates, so no other check can add a finding.
  for (int generation = 1; generation < kMaxEntries; ++generation) {
    const int father = Person({});
    AddFamily(father, 0, {child});
    child = father;
  }
  EXPECT_TRUE(Run().empty());
}

}  // namespace
}  // namespace test
}  // namespace talvikko
