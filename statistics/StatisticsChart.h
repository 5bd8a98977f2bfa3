#pragma once
// The chart of the statistics window: twelve patterned bars with grey shadows between two
// vertical axes, labelled underneath, a dotted white grid over them with its values at the left,
// and "Percent" at the top, all fitted to the window's client area.

#include <cstdint>

#include "platform/DeviceContext.h"
#include "statistics/ChartScale.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {

// Draws the chart of the results on a client area of the given size; nothing when nothing was
// counted.
void DrawStatisticsWindowChart(DeviceContext& dc, const StatisticsResults& results, Size client);

// The grid of a chart's scale, over an axis that runs from the scale's top value at y top down
// to 0 at y baseline: at each step a line in the selected pen from x left to x right, with its
// value right-aligned in the room of eight digits whose left edge is at valueX.
void DrawScaleGrid(DeviceContext& dc, const ChartScale& scale, int valueX, int left, int right, int top, int baseline);

}  // namespace talvikko
