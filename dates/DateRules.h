#pragma once
// What the date check takes from start-up for the whole run: the month names and the current
// year. A program left running over New Year keeps the year it started in.

#include <array>
#include <string>

namespace talvikko {

struct DateRules {
  // Index 0 is a placeholder that is never written into a date; 1-12 are January to December.
  std::array<std::string, 13> months;
  // No date with a later year is accepted.
  int currentYear = 0;
};

// The month names from the string table and the given year.
DateRules MakeDateRules(int currentYear);

}  // namespace talvikko
