#include "dates/AgeAtDeath.h"

#include <algorithm>

#include "dates/DateCheck.h"
#include "model/Person.h"

namespace talvikko {
namespace {

DateCheck Checked(std::string_view date, int dateFormat, const DateRules& rules) {
  DateCheck c;
  c.inFormat = static_cast<int16_t>(dateFormat);
  c.outFormat = static_cast<int16_t>(dateFormat);
  c.text = std::string(date);
  CheckDate(c, rules);
  return c;
}

}  // namespace

int32_t AgeAtDeath(const Person& person, int dateFormat, const DateRules& rules) {
  const DateCheck birth = Checked(person.Event(kBirth).date(), dateFormat, rules);
  const DateCheck death = Checked(person.Event(kDeath).date(), dateFormat, rules);
  if (birth.value <= 0 || death.value <= 0) return -1;
  int32_t age = death.year - birth.year;
  if (birth.month > death.month || (birth.month == death.month && birth.day > death.day)) --age;
  return std::max(age, 0);
}

}  // namespace talvikko
