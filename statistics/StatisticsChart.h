#pragma once
// The chart of the statistics window: twelve patterned bars with grey shadows between two
// vertical axes, labelled underneath, a dotted white grid over them with its values at the left,
// and "Percent" at the top, all fitted to the window's client area.

#include <cstdint>

#include "platform/DeviceContext.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {

// Draws the chart of the results on a client area of the given size; nothing when nothing was
// counted.
void DrawStatisticsWindowChart(DeviceContext& dc, const StatisticsResults& results, Size client);

// A scale value right-aligned in the room of eight digits whose left edge is at x, its top at y.
void WriteScaleValue(DeviceContext& dc, int x, int y, int64_t value);

}  // namespace talvikko
