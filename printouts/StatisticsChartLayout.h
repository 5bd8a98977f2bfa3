#pragma once
// The statistics chart: one page with the statistic's title in a frame, its twelve bars in
// hatch patterns on a dotted grid with the scale at the left, and a legend of every bar's
// percentage with the number of persons or marriages counted, beside the chart on a
// landscape page and below it on a portrait one.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakeStatisticsChartLayout();

}  // namespace talvikko
