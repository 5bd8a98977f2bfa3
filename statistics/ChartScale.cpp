#include "statistics/ChartScale.h"

#include <algorithm>

namespace talvikko {

ChartScale ChartScaleFor(int32_t largest) {
  int64_t m = std::max<int32_t>(largest, 1);
  int64_t power = 1;
  while (m > 5) {
    m /= 5;
    power *= 5;
  }
  const int64_t top = (m + 1) * power;
  // Tops below 5 (largest values of 1 to 4) would give a step of 0 and a grid that never ends.
  const int64_t step = std::max<int64_t>(top / 5, 1);
  return {top, step};
}

}  // namespace talvikko
