// Whole years between birth and death.

#include "dates/AgeAtDeath.h"

#include <gtest/gtest.h>

#include "model/Person.h"

namespace talvikko {
namespace {

struct AgeCase {
  int dateFormat;
  const char* birth;
  const char* death;
  int32_t age;
};

TEST(AgeAtDeath, WholeYearsFromBirthToDeath) {
  const DateRules rules = MakeDateRules(2024);
  const AgeCase cases[] = {
      {1, "22 Mar 1955", "21 Mar 1966", 10},  // the day before the 11th birthday
      {1, "22 Mar 1955", "22 Mar 1966", 11},  // on it
      {1, "22 Apr 1955", "22 Mar 1966", 10},
      {1, "1955", "Mar 1966", 11},            // unknown month counts as 0
      {1, "Mar 1955", "1966", 10},
      {2, "22-03-1955", "Abt 1966", 10},
      {5, "03-22-1955", "03-22-1966", 11},
      {1, "", "22 Mar 1966", -1},             // unknown birth
      {1, "22 Mar 1955", "", -1},             // unknown death
      {1, "22 Mar 1955", "22-03-1966", -1},   // a death date that does not fit
      {0, "22 Mar 1955", "22 Mar 1966", -1},  // free format gives no date values
      {1, "22 Mar 1966", "01 Jan 1955", 0},   // death before birth
  };
  for (const AgeCase& c : cases) {
    Person p(1);
    p.Event(kBirth).SetDate(c.birth);
    p.Event(kDeath).SetDate(c.death);
    EXPECT_EQ(AgeAtDeath(p, c.dateFormat, rules), c.age) << c.birth << " to " << c.death << " in format " << c.dateFormat;
  }
}

}  // namespace
}  // namespace talvikko
