#pragma once
// Reading a date text in one date format, checking it, and writing it normalized in a
// (possibly other) format with its day, month, year and a comparable date value. Every part
// of the program that understands dates reads them through CheckDate.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dates/DateRules.h"

namespace talvikko {

// The longest date text a check reads or writes.
inline constexpr std::size_t kDateCheckTextSize = 20;

// The work record of one check. The caller fills inFormat, outFormat and text; the check
// sets the rest.
struct DateCheck {
  int16_t inFormat = 0;   // the format text is read in, 0-7
  int16_t outFormat = 1;  // the format result is written in, 1-7
  int16_t day = 0;        // 0 when not given
  int16_t month = 0;      // 0 when not given
  // year × 10000 + month × 100 + day; 0 unless the check succeeded with a fixed format.
  int32_t value = 0;
  int32_t year = 0;
  std::string text;    // at most kDateCheckTextSize characters are read
  std::string result;  // the normalized text; the text itself when nothing was normalized
};

// True when the text fits inFormat, and always for the empty text and the free format (which
// are taken unchanged with the value 0). On false, value is 0 and day, month and year may hold
// what was read before the failure. A year written with a minus sign is refused.
bool CheckDate(DateCheck& check, const DateRules& rules);

// The check of a stored date read and written in the user's one date format, as the readers
// that only want its date value and fields make it (ages, sorting by date of birth).
DateCheck CheckedDate(std::string_view text, int dateFormat, const DateRules& rules);
// The same into `check`, for the readers that also ask whether the date fits (statistics, the
// data validation); CheckDate's answer.
bool CheckedDate(std::string_view text, int dateFormat, const DateRules& rules, DateCheck& check);

}  // namespace talvikko
