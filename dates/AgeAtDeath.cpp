/*
 * Subtracts the years of two checked dates and takes one off when the last birthday was not
 * reached.
 */
#include "dates/AgeAtDeath.h"

#include <algorithm>

#include "dates/DateCheck.h"
#include "model/Person.h"

namespace talvikko {

int32_t AgeAtDeath(const Person& person, int dateFormat, const DateRules& rules) {
  const DateCheck birth = CheckedDate(person.Event(kBirth).date(), dateFormat, rules);
  const DateCheck death = CheckedDate(person.Event(kDeath).date(), dateFormat, rules);
  if (birth.value <= 0 || death.value <= 0) return -1;
  int32_t age = death.year - birth.year;
  // Born on 20.5.1800, died on 3.5.1870: 70 becomes 69.
  if (birth.month > death.month || (birth.month == death.month && birth.day > death.day)) --age;
  return std::max(age, 0);
}

}  // namespace talvikko
