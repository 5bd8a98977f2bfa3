#pragma once
// The scale of a statistics chart: the value at the top of the axis and the step between grid
// lines, found from the largest bar so that the top is a round number above it.

#include <cstdint>

namespace talvikko {

struct ChartScale {
  int64_t top = 0;   // the axis maximum
  int64_t step = 0;  // between two grid lines, at least 1
};

// From the largest value (taken as 1 when below): its leading digit in base 5 plus one, times
// the power of 5 stripped from it; the step is a fifth of that. 37 gives 50 and 10, 100 gives
// 125 and 25, 5 gives 6 and 1.
ChartScale ChartScaleFor(int32_t largest);

}  // namespace talvikko
