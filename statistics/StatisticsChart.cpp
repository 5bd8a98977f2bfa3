/*
 * Draws the percentages of a finished statistic as bars with a value grid over them. ChartScaleFor
 * chooses the axis from the largest percentage, and bars and grid both derive their pixels per
 * unit from that axis, the top and the baseline, so a grid line crosses the bars at the height it
 * names. The bars come before the grid, because what is drawn later covers what is there.
 */
#include "statistics/StatisticsChart.h"

#include <cmath>
#include <string>

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

constexpr const char* kEightDigits = "12345678";
constexpr int kCorner = 4;
constexpr int kShadowOffset = 5;

int Round(double v) { return static_cast<int>(std::lround(v)); }

// A scale value right-aligned in the room of eight digits whose left edge is at x, its top at y.
void WriteScaleValue(DeviceContext& dc, int x, int y, int64_t value) {
  Rect room{x, y, x + dc.TextExtent(kEightDigits).cx, y + dc.LineHeight()};
  dc.DrawText(std::to_string(value), room, kDtRight | kDtSingleLine | kDtNoClip);
}

}  // namespace

void DrawScaleGrid(DeviceContext& dc, const ChartScale& scale, int valueX, int left, int right, int top, int baseline) {
  const double perUnit = static_cast<double>(baseline - top) / static_cast<double>(scale.top);
  int y = top;
  // Tops from ChartScaleFor are multiples of their step, so the last line falls on 0 at the
  // baseline: 50 and 10 give six lines.
  for (int64_t value = scale.top; value >= 0;) {
    WriteScaleValue(dc, valueX, y - 7, value);
    dc.Line(left, y, right, y);
    value -= scale.step;
    // Worked out afresh from the value, so rounding errors do not add up from line to line.
    y = Round(baseline - static_cast<double>(value) * perUnit);
  }
}

void DrawStatisticsWindowChart(DeviceContext& dc, const StatisticsResults& r, Size client) {
  if (r.total == 0) return;
  const int margin = dc.TextExtent(kEightDigits).cx + 3;
  const int plotWidth = client.cx - 20;
  const int baseline = client.cy - 20;
  const int top = 30;
  const ChartScale axis = ChartScaleFor(r.LargestPercentage());
  const double perPercent = static_cast<double>(baseline - top) / static_cast<double>(axis.top);
  const int barWidth = Round((plotWidth - margin) / 12.0);
  // The last 5 equals kShadowOffset, so the shadow of the twelfth bar ends on this axis.
  const int rightAxis = kStatisticBars * barWidth + margin + 5;

  const BkMode mode = dc.SetBkMode(BkMode::Transparent);
  const Colour textColour = dc.SetTextColour(kBlack);
  const SelectedPen black(dc, Pen{});
  dc.Line(margin, top, margin, baseline);
  dc.Line(rightAxis, top, rightAxis, baseline);

  int x = margin;
  for (int i = 1; i <= kStatisticBars; ++i, x += barWidth) {
    const int labelWidth = dc.TextExtent(r.labels[i]).cx;
    dc.TextOut(x + (barWidth - labelWidth) / 2, baseline, r.labels[i]);
    // With an axis top of 50 over 300 pixels, 37 percent is 222 pixels high.
    const int height = Round(r.counts[i] * perPercent);
    {
      const SelectedBrush shadow(dc, Brush::Solid(kGray));
      dc.RoundRect(x + 1 + kShadowOffset, baseline - kShadowOffset, x + barWidth + kShadowOffset,
                   baseline - height - kShadowOffset, kCorner, kCorner);
    }
    const SelectedBrush bar(dc, Brush::PatternOf(i));
    dc.RoundRect(x + 1, baseline, x + barWidth, baseline - height, kCorner, kCorner);
  }

  {
    // The grid runs over the bars, each line with its value at the left.
    const SelectedPen dotted(dc, Pen{PenStyle::Dot, 1, kWhite});
    DrawScaleGrid(dc, axis, 1, margin + 1, rightAxis, top, baseline);
  }
  dc.TextOut(10, 5, LoadText(text_id::kStatisticsPercent));
  dc.SetTextColour(textColour);
  dc.SetBkMode(mode);
}

}  // namespace talvikko
