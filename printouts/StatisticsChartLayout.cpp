/*
 * Draws the statistics results on a single page. RenderPage opens the page, lets Draw work if
 * there is something to draw, and marks the printout done in either case. Draw goes from top to
 * bottom: the title frame fixes the top of the chart, the chart's edges fix the bars and the grid,
 * and the legend is placed from those edges.
 */
#include "printouts/StatisticsChartLayout.h"

#include <string>

#include "printouts/ListPrintout.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "statistics/StatisticsChart.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {
namespace {

constexpr int kCorner = 4;
constexpr int kHatchStyles = 6;
constexpr int kLegendLines = 14;  // twelve bars, an empty line and the base count

class StatisticsChartLayout final : public PageLayout {
 public:
  void RenderPage(ListPrintout& p, int) override {
    p.BeginPage();
    const StatisticsResults* results = p.context().statistics;
    // A statistic in which nothing was counted prints an empty page.
    if (results && results->total > 0 && p.dc() && !p.FileMode()) Draw(p, *p.dc(), *results);
    p.SetDone();
  }

 private:
  static void Draw(ListPrintout& p, DeviceContext& dc, const StatisticsResults& r) {
    const PrintContext& c = p.context();

    // The title, in the large font unless it is too wide for the frame.
    const Rect frame{p.MmX(15), p.MmY(10), p.MmX(c.horizontalSize) - p.MmWidth(15),
                     p.MmY(10) + p.DeviceLength(3 * c.lineHeight)};
    const bool wide = p.TextWidth(r.title, PrintFont::Large) > frame.right - frame.left;
    p.FrameTitle(frame, r.title, wide ? PrintFont::Bold : PrintFont::Large);
    p.UseNormalFont();

    const int x0 = p.MmX(18) + p.TextWidth("12345678");
    const int y0 = frame.bottom + p.MmHeight(30);
    const int y1 = y0 + p.MmHeight(100);
    const ChartScale axis = ChartScaleFor(r.LargestPercentage());
    // Device units per percent: a chart 1000 units high with an axis top of 50 gives 20, so a bar
    // of 12 percent is 240 high.
    const double perUnit = static_cast<double>(y1 - y0) / static_cast<double>(axis.top);
    const int barWidth = RoundHalfAway(p.MmWidth(130) / 12.0);
    // Built from the rounded bar width so that the right edge meets the last bar: 1300 / 12 rounds
    // to 108, and twelve bars take 1296 instead of 1300.
    const int x1 = x0 + kStatisticBars * barWidth;
    dc.Line(x0, y0, x0, y1);
    dc.Line(x1, y0, x1, y1);

    for (int i = 1; i <= kStatisticBars; ++i) {
      const int x = x0 + (i - 1) * barWidth;
      dc.TextOut(x + (barWidth / 2 - p.TextWidth(r.labels[i]) / 2), y1, r.labels[i]);
      // The remainder runs from 1 to 5 and then to 0, so bars 1 and 7 share a pattern, as do 6 and
      // 12.
      const SelectedBrush hatch(dc, Brush::Hatch(i % kHatchStyles, kBlack));
      // The bar grows upwards from the base line y1, so its height is subtracted.
      dc.RoundRect(x + 1, y1, x + barWidth, y1 - RoundHalfAway(r.counts[i] * perUnit), kCorner, kCorner);
    }

    {
      const SelectedPen dotted(dc, Pen{PenStyle::Dot, 1, kBlack});
      DrawScaleGrid(dc, axis, p.MmX(15), x0 + 1, x1, y0, y1);
    }
    dc.TextOut(p.MmX(15), y0 - p.MmHeight(8), LoadText(text_id::kChartPercent));

    // The legend below the chart on a portrait page, beside it and centred on it on a landscape one.
    const int line = p.lineHeight();
    const bool portrait = c.horizontalSize < c.verticalSize;
    const int lx = portrait ? p.MmX(50) : x1 + p.MmWidth(20);
    int ly = portrait ? y1 + p.MmHeight(20) : y0 + (p.MmHeight(100) - kLegendLines * line) / 2;
    const int lv = lx + p.TextWidth("123456789");
    for (int i = 1; i <= kStatisticBars; ++i, ly += line) {
      dc.TextOut(lx, ly, r.labels[i]);
      dc.TextOut(lv, ly, std::to_string(r.counts[i]) + LoadText(text_id::kPercentSign));
    }
    // The loop has already moved past the last bar, so this step makes the empty line counted in
    // kLegendLines.
    ly += line;
    const int unit = r.kind == StatisticKind::ChildrenPerMarriage ? text_id::kMarriagesCounted : text_id::kPersonsCounted;
    dc.TextOut(lx, ly, LoadText(text_id::kBasedUpon) + std::to_string(r.total) + LoadText(unit));
  }
};

}  // namespace

std::unique_ptr<PageLayout> MakeStatisticsChartLayout() { return std::make_unique<StatisticsChartLayout>(); }

void StartStatisticsChart(PrintoutsState& printouts, const StatisticsResults& results) {
  printouts.context.printoutType = printout_type::kStatistics;
  printouts.context.statistics = &results;
}

}  // namespace talvikko
