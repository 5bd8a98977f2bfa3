#pragma once
// The date formats the user can work in: free format and seven fixed layouts, each with its
// sample text, field order and separators.

#include <string>
#include <string_view>

namespace talvikko {

inline constexpr int kFreeFormat = 0;
inline constexpr int kDateFormatCount = 8;  // 0 free format, 1-7 the fixed layouts

struct DateFormat {
  std::string_view sample;            // the text that stands for the format in format lists
  bool monthFirst;                    // month, day, year instead of day, month, year
  char readSeparator;                 // the one character accepted between fields
  std::string_view writtenSeparator;  // what is written between fields
  bool monthName;                     // the month is written (and may be read) as its name
};

// Whether texts in this format are read and checked (formats 1-7).
inline constexpr bool IsFixedFormat(int format) { return format > kFreeFormat && format < kDateFormatCount; }

// The layout of a format number; a number outside 1-7 gives the free format, whose texts are
// never checked.
const DateFormat& DateFormatOf(int format);

// The line that stands for a format (0-7) in the format lists of the date conversion and the
// general setup: four blanks and the format's sample, the free format's line from the string
// table.
std::string DateFormatLine(int format);

}  // namespace talvikko
