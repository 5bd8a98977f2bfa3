#include "dates/DateFormats.h"

#include <array>

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

// In the two formats without a separator, a lower-case x is accepted between fields so that
// a date typed with one still reads.
constexpr std::array<DateFormat, kDateFormatCount> kFormats = {{
    {"Free format", false, '\0', "", false},
    {"22 Mar 1955", false, ' ', " ", true},
    {"22-03-1955", false, '-', "-", false},
    {"22/03/1955", false, '/', "/", false},
    {"22031955", false, 'x', "", false},
    {"03-22-1955", true, '-', "-", false},
    {"03/22/1955", true, '/', "/", false},
    {"03221955", true, 'x', "", false},
}};

}  // namespace

const DateFormat& DateFormatOf(int format) {
  if (format < 0 || format >= kDateFormatCount) return kFormats[kFreeFormat];
  return kFormats[static_cast<std::size_t>(format)];
}

std::string DateFormatLine(int format) {
  if (!IsFixedFormat(format)) return LoadText(text_id::kFreeFormatLine);
  return "    " + std::string(DateFormatOf(format).sample);
}

}  // namespace talvikko
