#pragma once
// The statistics chart: one page with the statistic's title in a frame, its twelve bars in
// hatch patterns on a dotted grid with the scale at the left, and a legend of every bar's
// percentage with the number of persons or marriages counted, beside the chart on a
// landscape page and below it on a portrait one.

#include <memory>

#include "printouts/PageLayout.h"
#include "printouts/PrintoutsState.h"

namespace talvikko {

struct StatisticsResults;

std::unique_ptr<PageLayout> MakeStatisticsChartLayout();

// The statistics dialog's start of a chart on paper: the printout is the results, which must
// stay in place while the printout window shows them; the print list and the persons covered
// stay as they were.
void StartStatisticsChart(PrintoutsState& printouts, const StatisticsResults& results);

}  // namespace talvikko
