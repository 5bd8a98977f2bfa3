// The conversion of every date: the order of the walk, what each answer at a stop does, and
// what is left when the user leaves in the middle.

#include "dates/DateConversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Records.h"

namespace talvikko {
namespace {

// A fixed year keeps the date rules, and with them the expected results, independent of the day
// the tests run.
constexpr int kThisYear = 2024;
using State = DateConversion::State;

// A person's four dates or a family's two, in the order of the walk.
using Dates = std::vector<std::string>;

// What the user does at a stop.
struct Answer {
  // The text counts for kFixedOk alone; the other two kinds leave it empty.
  enum Kind { kAccept, kFixedOk, kExit } kind;
  const char* text = "";
};

// One walk with its input, the answers given and the expected outcome. There is one entry in stops
// for each answer, because every answer needs a stop to be given at. Dates expected after the walk
// are listed in full, unchanged ones too.
struct ConversionCase {
  const char* name;
  int inFormat;
  int outFormat;
  std::vector<Dates> persons;
  std::vector<Dates> families;
  std::vector<Answer> answers;
  // The date shown at each stop, in order.
  std::vector<std::string> stops;
  // kCompleted is expected when the walk itself reaches the end, and kEnded when Accept is given
  // at the last divorce date or when there are no persons. The field is not compared if the last
  // answer is kExit.
  State end;
  std::vector<Dates> personsAfter;
  std::vector<Dates> familiesAfter;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
};

// Counts from kBirth to kBurial, so the event numbers must be consecutive and in the order of the
// walk.
Dates DatesOf(const Person& p) {
  Dates dates;
  for (int event = kBirth; event <= kBurial; ++event) dates.emplace_back(p.Event(event).date());
  return dates;
}

// The marriage comes first, as in the walk and in the rows of the cases.
Dates DatesOf(const Family& f) { return {std::string(f.marriage().date()), std::string(f.divorceDate())}; }

class DateConversionTest : public ::testing::Test {
 protected:
  // The events are numbered from 1, so event - 1 is the position in the row. at() throws on a row
  // that is too short, so a person always needs four texts and a family two, with "" for a date
  // that is not there.
  void Fill(const std::vector<Dates>& persons, const std::vector<Dates>& families) {
    for (const Dates& dates : persons) {
      Person& p = test::AppendPerson(db, "Someone");
      for (int event = kBirth; event <= kBurial; ++event)
        SetPersonField(p, field::kEventDate + event, dates.at(static_cast<std::size_t>(event - 1)));
    }
    for (const Dates& dates : families) {
      Family& f = test::AppendFamily(db);
      SetFamilyField(f, familyfield::kMarriageDate, dates.at(0));
      SetFamilyField(f, familyfield::kDivorceDate, dates.at(1));
    }
  }
  std::vector<Dates> PersonDates() const {
    std::vector<Dates> all;
    for (const auto& p : db.persons) all.push_back(DatesOf(*p));
    return all;
  }
  std::vector<Dates> FamilyDates() const {
    std::vector<Dates> all;
    for (const auto& f : db.families) all.push_back(DatesOf(*f));
    return all;
  }

  // The conversion is built from the database and the rules, so both must be declared before it.
  // The reverse order of destruction matters as well: a conversion left at a stop tells the
  // database's observers when it is destroyed, and the database must still exist then.
  Database db;
  const DateRules rules = MakeDateRules(kThisYear);
  DateConversion conversion{db, rules};
};

// A suite of its own, because the TEST_F tests on DateConversionTest take no parameter.
class DateConversionCases : public DateConversionTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(DateConversionCases, WalksStopsAndConverts) {
  const ConversionCase& c = GetParam();
  Fill(c.persons, c.families);
  State state = conversion.Start(c.inFormat, c.outFormat);
  std::vector<std::string> stops;
  for (const Answer& answer : c.answers) {
    // One stop is recorded for each answer given, so the count plus one is the number of the
    // answer that found no stop.
    ASSERT_EQ(state, State::kStopped) << "no stop left for answer " << stops.size() + 1;
    // Read before the answer is given, because the answer moves the walk on or stores another
    // text. After FixedOk("22/03/1955") fails, for example, the next stop shows 22/03/1955 instead
    // of 22 Mar 1955.
    stops.emplace_back(conversion.StoppedDate());
    // Leaving is not a call on the conversion: the test simply stops answering, so the state stays
    // kStopped.
    if (answer.kind == Answer::kExit) break;
    state = answer.kind == Answer::kAccept ? conversion.Accept() : conversion.FixedOk(answer.text);
  }
  if (!c.answers.empty() && c.answers.back().kind == Answer::kExit) {
    EXPECT_EQ(state, State::kStopped);
  } else {
    EXPECT_EQ(state, c.end);
  }
  EXPECT_EQ(stops, c.stops);
  EXPECT_EQ(PersonDates(), c.personsAfter);
  EXPECT_EQ(FamilyDates(), c.familiesAfter);
  // Holds for every case, also those where no date changes, such as the walk from the free format
  // and the database without persons.
  EXPECT_TRUE(db.dataChanged);
}

const Answer kAccept{Answer::kAccept};
const Answer kExit{Answer::kExit};
// Lets the table write this answer as briefly as the two constants. Only the pointer is kept, so
// the text must outlive the case; the table passes string literals.
Answer FixedOk(const char* text) { return {Answer::kFixedOk, text}; }

// The two numbers in each case are the old and the new format. A year alone shows how they differ:
// 1955 stays 1955 in format 1 but becomes 00-00-1955 in format 5. A qualifier is kept and gets its
// capital, so "bef 1990" becomes "Bef 1990". From format 0 every text fits and stays unchanged.
// Without persons the families are not walked either. The names become parts of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Walks, DateConversionCases,
    ::testing::Values(
        ConversionCase{"DayFirstDashesToMonthNamesWithAQualifier", 2, 1,
                       {{"22-03-1955", "Abt 03-1955", "", "bef 1990"}},
                       {{"01-06-1980", "Aft 1990"}},
                       {},
                       {},
                       State::kCompleted,
                       {{"22 Mar 1955", "Abt Mar 1955", "", "Bef 1990"}},
                       {{"01 Jun 1980", "Aft 1990"}}},
        ConversionCase{"AYearAloneGetsZerosInAMonthFirstFormat", 2, 5,
                       {{"1955", "22-03-1955", "Abt 1960", ""}},
                       {{"", "1990"}},
                       {},
                       {},
                       State::kCompleted,
                       {{"00-00-1955", "03-22-1955", "Abt 00-00-1960", ""}},
                       {{"", "00-00-1990"}}},
        ConversionCase{"ADateAlreadyInTheNewFormatStopsAndAcceptKeepsIt", 2, 1,
                       {{"22 Mar 1955", "23-03-1955", "", ""}},
                       {},
                       {kAccept},
                       {"22 Mar 1955"},
                       State::kCompleted,
                       {{"22 Mar 1955", "23 Mar 1955", "", ""}},
                       {}},
        ConversionCase{"AcceptAtABurialGoesOnWithTheNextPersonsBirth", 2, 1,
                       {{"", "", "", "Xyz"}, {"Qqq", "01-01-1900", "", ""}},
                       {},
                       {kAccept, kAccept},
                       {"Xyz", "Qqq"},
                       State::kCompleted,
                       {{"", "", "", "Xyz"}, {"Qqq", "01 Jan 1900", "", ""}},
                       {}},
        ConversionCase{"AcceptAfterTheLastPersonGoesOnWithTheFamilies", 2, 1,
                       {{"", "", "", "Xyz"}},
                       {{"Qqq", "01-01-1900"}},
                       {kAccept, kAccept},
                       {"Xyz", "Qqq"},
                       State::kCompleted,
                       {{"", "", "", "Xyz"}},
                       {{"Qqq", "01 Jan 1900"}}},
        ConversionCase{"AcceptAtAMarriageGoesOnWithItsDivorceAndAtTheLastDivorceEnds", 2, 1,
                       {{"01-01-1900", "", "", ""}},
                       {{"Xyz", "Qqq"}},
                       {kAccept, kAccept},
                       {"Xyz", "Qqq"},
                       State::kEnded,
                       {{"01 Jan 1900", "", "", ""}},
                       {{"Xyz", "Qqq"}}},
        ConversionCase{"FixedOkStoresTheNormalizedFormAndATextThatStillDoesNotFitStopsAgain", 2, 1,
                       {{"22 Mar 1955", "1956", "", ""}},
                       {},
                       {FixedOk("22/03/1955"), FixedOk("22-3-1955"), FixedOk("22-03-1955")},
                       {"22 Mar 1955", "22/03/1955", "22-3-1955"},
                       State::kCompleted,
                       {{"22 Mar 1955", "1956", "", ""}},
                       {}},
        ConversionCase{"ExitInTheMiddleLeavesBothFormats", 2, 1,
                       {{"01-01-1900", "02-02-1900", "", ""}, {"03-03-1900", "Bad", "04-04-1900", ""}},
                       {{"05-05-1920", ""}},
                       {kExit},
                       {"Bad"},
                       State::kStopped,
                       {{"01 Jan 1900", "02 Feb 1900", "", ""}, {"03 Mar 1900", "Bad", "04-04-1900", ""}},
                       {{"05-05-1920", ""}}},
        ConversionCase{"PersonsWithoutFamiliesComplete", 3, 6,
                       {{"22/03/1955", "", "", ""}},
                       {},
                       {},
                       {},
                       State::kCompleted,
                       {{"03/22/1955", "", "", ""}},
                       {}},
        ConversionCase{"FromTheFreeFormatEveryDateFitsUnchanged", 0, 1,
                       {{"22-03-1955", "about 1950", "Abt", "x"}},
                       {{"spring 1980", "1990"}},
                       {},
                       {},
                       State::kCompleted,
                       {{"22-03-1955", "about 1950", "Abt", "x"}},
                       {{"spring 1980", "1990"}}},
        ConversionCase{"AnEmptyDatabaseEndsAtOnce", 2, 1, {}, {{"22-03-1955", ""}}, {}, {}, State::kEnded, {},
                       {{"22-03-1955", ""}}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// A corrected text is cut to the 15 characters a date holds; when that does not fit either,
// the stop shows what was stored.
TEST_F(DateConversionTest, FixedOkThatDoesNotFitShowsWhatWasStored) {
  // Format 1 expects a date like 22 Mar 1955, so the year-first text stops the walk at the first
  // date.
  Fill({{"1955-03-22", "", "", ""}}, {});
  ASSERT_EQ(conversion.Start(1, 2), State::kStopped);
  EXPECT_EQ(conversion.FixedOk("sometime in the fifties"), State::kStopped);
  EXPECT_EQ(conversion.StoppedDate(), "sometime in the");
}

TEST_F(DateConversionTest, AnswersOutsideAStopDoNothing) {
  Fill({{"Bad", "", "", ""}}, {});
  // Before Start both answers return kBeforeStart and touch neither the dates nor the changed
  // flag.
  EXPECT_EQ(conversion.Accept(), State::kBeforeStart);
  EXPECT_EQ(conversion.FixedOk("22-03-1955"), State::kBeforeStart);
  EXPECT_EQ(PersonDates(), (std::vector<Dates>{{"Bad", "", "", ""}}));
  EXPECT_FALSE(db.dataChanged);

  ASSERT_EQ(conversion.Start(2, 1), State::kStopped);
  ASSERT_EQ(conversion.FixedOk("22-03-1955"), State::kCompleted);
  // A conversion runs once. A second walk from format 2 would stop at 22 Mar 1955, which no longer
  // fits that format, so getting kCompleted shows that nothing was walked again.
  EXPECT_EQ(conversion.Start(2, 1), State::kCompleted);
  EXPECT_EQ(conversion.Accept(), State::kCompleted);
  // Outside a stop there is no date to show, and the text is empty.
  EXPECT_EQ(conversion.StoppedDate(), "");
  EXPECT_EQ(PersonDates(), (std::vector<Dates>{{"22 Mar 1955", "", "", ""}}));
}

TEST_F(DateConversionTest, ObserversHearOnceWhenTheConversionIsOverOrLeft) {
  // The birth is converted, the death stops the walk, and the burial side of the row and the
  // marriage are left for the second half.
  Fill({{"01-01-1900", "Bad", "02-02-1900", ""}}, {{"03-03-1920", ""}});
  int changed = 0;
  // The callback counts into a local variable declared before the watch, so the counter is still
  // there for as long as the watch can call it.
  const DatabaseWatch watch(db.observers, {.changed = [&] { ++changed; }});
  ASSERT_EQ(conversion.Start(2, 1), State::kStopped);
  // The birth date has already been rewritten, yet the news is held back while the conversion
  // waits at a stop.
  EXPECT_EQ(changed, 0);
  ASSERT_EQ(conversion.Accept(), State::kCompleted);
  EXPECT_EQ(changed, 1);

  // Left at a stop: the news goes out when the conversion goes.
  auto left = std::make_unique<DateConversion>(db, rules);
  SetPersonField(db.persons.At(0), field::kEventDate + kBurial, "Bad too");
  // The dates are now in format 1, so this walk goes the other way: 01 Jan 1900 fits and is
  // converted, then "Bad" stops it. Neither the field written above nor this start reaches the
  // observers, and the count stays at 1.
  ASSERT_EQ(left->Start(1, 2), State::kStopped);
  EXPECT_EQ(changed, 1);
  left.reset();
  EXPECT_EQ(changed, 2);
}

TEST_F(DateConversionTest, DeletedRecordsAreNotWalked) {
  Fill({{"01-01-1900", "", "", ""}, {"", "", "", ""}}, {{"", ""}, {"02-02-1900", ""}});
  // What a deleted record's position holds is no one's: its dates are not asked about.
  db.persons.ReplaceWithPlaceholder(2);
  // ReplaceWithPlaceholder takes record numbers that start at 1, while At takes positions that
  // start at 0, so number 2 and At(1) are the same person. The same holds for family 1 and At(0).
  SetPersonField(db.persons.At(1), field::kEventDate + kBirth, "Bad");
  db.families.ReplaceWithPlaceholder(1);
  SetFamilyField(db.families.At(0), familyfield::kDivorceDate, "Bad");
  // Either "Bad" would have stopped the walk had it been looked at. The second family is still
  // converted, so a placeholder is passed over and does not end the walk.
  EXPECT_EQ(conversion.Start(2, 1), State::kCompleted);
  // PersonDates goes through the placeholders too, which is why the deleted record's text appears
  // here.
  EXPECT_EQ(PersonDates(), (std::vector<Dates>{{"01 Jan 1900", "", "", ""}, {"Bad", "", "", ""}}));
  EXPECT_EQ(FamilyDates(), (std::vector<Dates>{{"", "Bad"}, {"02 Feb 1900", ""}}));
}

TEST_F(DateConversionTest, ProgressCountsPersonsThenFamiliesUpToTheirTotal) {
  // Three persons and two families make the total of 5, and the bad date sits in the second
  // person.
  Fill({{"", "", "", ""}, {"", "Bad", "", ""}, {"", "", "", ""}}, {{"", ""}, {"", ""}});
  std::vector<int> done;
  conversion.SetProgress([&](int d, int total) {
    EXPECT_EQ(total, 5);
    done.push_back(d);
  });
  ASSERT_EQ(conversion.Start(2, 1), State::kStopped);
  // The person at whom the walk stopped is not counted until the rest of its dates are done, so
  // only the first is reported.
  EXPECT_EQ(done, (std::vector<int>{1}));
  ASSERT_EQ(conversion.Accept(), State::kCompleted);
  // After Accept the count goes on with 2; nothing is reported twice and the families follow as 4
  // and 5.
  EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace talvikko
