/*
 * Builds the date text, finding the month's name at kMonthNames plus the month number.
 */
#include "model/AppState.h"

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

std::string MakeTodayText(int year, int month, int day) {
  return std::to_string(day) + " " + LoadText(text_id::kMonthNames + month) + " " + std::to_string(year);
}

}  // namespace talvikko
