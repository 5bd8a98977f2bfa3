/*
 * Scales millimetre distances to whole printer pixels, using separate resolutions across and down;
 * the stub inset and name gap stay at 9 and 5 pixels.
 */
#include "trees/TreeMetrics.h"

#include <cmath>

namespace talvikko {

TreeMetrics TreePrintMetrics(double pixelsPerMmAcross, double pixelsPerMmDown) {
  auto across = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMmAcross)); };
  auto down = [&](double mm) { return static_cast<int>(std::lround(mm * pixelsPerMmDown)); };
  return {down(10), down(10), across(10), across(10), across(5), 9, 5};
}

}  // namespace talvikko
