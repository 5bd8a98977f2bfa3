/*
 * Joins day, month text and year with spaces; the month number itself is the string table id.
 */
#include "shell/AppState.h"

#include "resources/StringTable.h"

namespace talvikko {

std::string MakeTodayText(int year, int month, int day) {
  return std::to_string(day) + " " + LoadText(month) + " " + std::to_string(year);
}

}  // namespace talvikko
