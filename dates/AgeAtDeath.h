#pragma once
// The age a person reached: whole years from the birth date to the death date.

#include <cstdint>

#include "dates/DateRules.h"

namespace talvikko {

class Person;

// Both dates read in dateFormat; −1 when either gives no date value. Unknown months and days
// count as 0, and an age below 0 (death before birth) is 0.
int32_t AgeAtDeath(const Person& person, int dateFormat, const DateRules& rules);

}  // namespace talvikko
