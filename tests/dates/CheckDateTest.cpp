// The date check: reading, refusing and normalizing date texts in every format, and the
// start-up tables it reads from.

#include "dates/DateCheck.h"

#include <gtest/gtest.h>

#include <ostream>

#include "dates/DateFormats.h"

namespace talvikko {
namespace {

constexpr int kThisYear = 2024;

struct DateCase {
  int inFormat;
  int outFormat;
  const char* text;
  bool accepted;
  const char* result;  // only for accepted texts
  int32_t value;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c) {
  return os << "\"" << c.text << "\" read in format " << c.inFormat << ", written in " << c.outFormat;
}

class CheckDateCases : public ::testing::TestWithParam<DateCase> {
 protected:
  const DateRules rules = MakeDateRules(kThisYear);
};

TEST_P(CheckDateCases, ReadsChecksAndNormalizes) {
  const DateCase& c = GetParam();
  DateCheck check;
  check.inFormat = static_cast<int16_t>(c.inFormat);
  check.outFormat = static_cast<int16_t>(c.outFormat);
  check.text = c.text;
  EXPECT_EQ(CheckDate(check, rules), c.accepted);
  EXPECT_EQ(check.value, c.value);
  if (c.accepted) {
    EXPECT_EQ(check.result, c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(Dates, CheckDateCases, ::testing::Values(
    // Taken unchanged, with no date value: the empty text and anything in free format.
    DateCase{1, 1, "", true, "", 0},
    DateCase{5, 5, "", true, "", 0},
    DateCase{0, 1, "about midsummer", true, "about midsummer", 0},
    DateCase{0, 2, "22 Mar 1955", true, "22 Mar 1955", 0},
    // Too short to hold a year.
    DateCase{1, 1, "55", false, "", 0},
    DateCase{1, 1, "Abt 55", false, "", 0},
    DateCase{1, 1, "Abt", false, "", 0},
    DateCase{1, 1, "Abt ", false, "", 0},
    // Years of three digits get leading zeros.
    DateCase{1, 1, "955", true, "0955", 9550000},
    DateCase{1, 1, "Abt 123", true, "Abt 0123", 1230000},
    // Nothing later than the current year; a minus sign, a trailing blank or a letter in the
    // year is no year.
    DateCase{1, 1, "2024", true, "2024", 20240000},
    DateCase{1, 1, "2025", false, "", 0},
    DateCase{1, 1, "-955", false, "", 0},
    DateCase{1, 1, "22 Mar -955", false, "", 0},
    DateCase{2, 2, "22-03--955", false, "", 0},
    DateCase{1, 1, "1955 ", false, "", 0},
    DateCase{1, 1, "19S5", false, "", 0},
    // Days and months in range, but no days-per-month check.
    DateCase{2, 2, "31-02-1955", true, "31-02-1955", 19550231},
    DateCase{2, 2, "32-01-1955", false, "", 0},
    DateCase{2, 2, "01-13-1955", false, "", 0},
    DateCase{5, 5, "13-01-1955", false, "", 0},
    // A one-character day left of the separator is not read.
    DateCase{1, 1, "2 Mar 1955", true, "Mar 1955", 19550300},
    // The leading word: a month name or a qualifier, any case, written as the table has it.
    DateCase{1, 1, "Xyz 1955", false, "", 0},
    DateCase{1, 1, "bef 1955", true, "Bef 1955", 19550000},
    DateCase{1, 1, "abt 1955", true, "Abt 1955", 19550000},
    DateCase{1, 1, "AFT 1955", true, "Aft 1955", 19550000},
    DateCase{1, 1, "Abt Mar 1955", true, "Abt Mar 1955", 19550300},
    DateCase{1, 1, "Mar 1955", true, "Mar 1955", 19550300},
    DateCase{1, 1, "Abt 22 Mar 1955", true, "Abt 22 Mar 1955", 19550322},
    DateCase{1, 5, "Abt 22 Mar 1955", true, "Abt 03-22-1955", 19550322},
    // Format 1: month names in any case, a numeric month in the middle too.
    DateCase{1, 1, "22 mar 1955", true, "22 Mar 1955", 19550322},
    DateCase{1, 1, "22 03 1955", true, "22 Mar 1955", 19550322},
    DateCase{1, 1, "22 Mxr 1955", false, "", 0},
    DateCase{1, 1, "22-Mar-1955", false, "", 0},
    DateCase{1, 2, "22 Dec 1955", true, "22-12-1955", 19551222},
    // No other format reads a month name in the middle.
    DateCase{2, 2, "22-Mar-1955", false, "", 0},
    DateCase{6, 6, "22/Mar/1955", false, "", 0},
    // Only the separator of the format is accepted.
    DateCase{2, 2, "22/03/1955", false, "", 0},
    DateCase{3, 1, "22/03/1955", true, "22 Mar 1955", 19550322},
    DateCase{3, 3, "22-03-1955", false, "", 0},
    // The formats without a separator accept a lower-case x between fields.
    DateCase{4, 4, "22x03x1955", true, "22031955", 19550322},
    DateCase{4, 4, "22031955", true, "22031955", 19550322},
    DateCase{4, 4, "22X03X1955", false, "", 0},
    DateCase{4, 4, "22-03-1955", false, "", 0},
    DateCase{7, 1, "03x22x1955", true, "22 Mar 1955", 19550322},
    // Characters left of the first field are not looked at, but only twenty are read at all.
    DateCase{4, 4, "00000000000022031955", true, "22031955", 19550322},
    DateCase{4, 4, "000000000000022031955", false, "", 0},
    // Month-first formats exchange the first two fields when reading and writing.
    DateCase{2, 5, "22-03-1955", true, "03-22-1955", 19550322},
    DateCase{5, 2, "03-22-1955", true, "22-03-1955", 19550322},
    DateCase{6, 3, "03/22/1955", true, "22/03/1955", 19550322},
    DateCase{7, 4, "03221955", true, "22031955", 19550322},
    DateCase{5, 5, "22-03-1955", false, "", 0},
    // Two fields are month and year in every format.
    DateCase{2, 2, "03-1955", true, "03-1955", 19550300},
    DateCase{5, 5, "03-1955", true, "03-00-1955", 19550300},
    // Unknown parts: left out in the day-first formats, 00 in the month-first ones.
    DateCase{2, 6, "1955", true, "00/00/1955", 19550000},
    DateCase{2, 5, "1955", true, "00-00-1955", 19550000},
    DateCase{2, 7, "1955", true, "00001955", 19550000},
    DateCase{2, 2, "1955", true, "1955", 19550000},
    DateCase{2, 1, "03-1955", true, "Mar 1955", 19550300},
    // Month 0 and day 0 count as not given.
    DateCase{2, 1, "00-00-1955", true, "1955", 19550000},
    DateCase{2, 1, "00-03-1955", true, "Mar 1955", 19550300}));

TEST(CheckDate, LeavesNoValueAfterARefusal) {
  const DateRules rules = MakeDateRules(kThisYear);
  DateCheck check;
  check.inFormat = 1;
  check.outFormat = 1;
  check.text = "22 Mar 1955";
  ASSERT_TRUE(CheckDate(check, rules));
  check.text = "22 Mar 2099";
  EXPECT_FALSE(CheckDate(check, rules));
  EXPECT_EQ(check.value, 0);
  EXPECT_EQ(check.result, "22 Mar 2099");
}

// Each fixed format reads its own sample and writes it back unchanged.
TEST(DateFormats, EverySampleIsADateOfItsFormat) {
  const DateRules rules = MakeDateRules(kThisYear);
  for (int format = 1; format < kDateFormatCount; ++format) {
    DateCheck check;
    check.inFormat = static_cast<int16_t>(format);
    check.outFormat = static_cast<int16_t>(format);
    check.text = std::string(DateFormatOf(format).sample);
    EXPECT_TRUE(CheckDate(check, rules)) << "format " << format;
    EXPECT_EQ(check.result, check.text) << "format " << format;
    EXPECT_EQ(check.value, 19550322) << "format " << format;
  }
  EXPECT_EQ(DateFormatOf(0).sample, "Free format");
  EXPECT_FALSE(IsFixedFormat(0));
  EXPECT_FALSE(IsFixedFormat(8));
}

TEST(DateRules, MonthNamesComeFromTheStringTable) {
  const DateRules rules = MakeDateRules(1999);
  EXPECT_EQ(rules.currentYear, 1999);
  EXPECT_EQ(rules.months[0], "xxx");
  EXPECT_EQ(rules.months[1], "Jan");
  EXPECT_EQ(rules.months[12], "Dec");
}

}  // namespace
}  // namespace talvikko
