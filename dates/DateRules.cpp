/*
 * Fills a DateRules, taking month text i from string table entry kMonthNames + i for indexes 0 to
 * 12.
 */
#include "dates/DateRules.h"

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

DateRules MakeDateRules(int currentYear) {
  DateRules rules;
  for (int i = 0; i < static_cast<int>(rules.months.size()); ++i) rules.months[static_cast<std::size_t>(i)] = LoadText(text_id::kMonthNames + i);
  rules.currentYear = currentYear;
  return rules;
}

}  // namespace talvikko
