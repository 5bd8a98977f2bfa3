#pragma once
// The data validation: every person, then every family, looked through for dates that do not
// fit the date format, events, marriages and children in the wrong order, a very high age,
// spouses of the wrong sex, a divorce before the marriage, and persons who are their own
// ancestors.

#include <vector>

#include "dates/DateRules.h"
#include "model/Database.h"
#include "validation/ValidationFinding.h"

namespace talvikko {

// An age at death above this many years is reported.
inline constexpr int kHighestPlausibleAge = 130;

// The findings in the order of the checks: the persons in PersonList order, each with his
// findings in check order, then the families in FamilyList order. Dates are read in
// dateFormat; placeholders yield nothing.
std::vector<ValidationFinding> ValidateDatabase(const Database& db, int dateFormat, const DateRules& rules);

}  // namespace talvikko
