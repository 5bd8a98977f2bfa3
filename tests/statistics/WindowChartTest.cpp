// The chart of the statistics window on a recording context whose characters are 5 units wide
// and lines 10 high: the axes, bars, shadows, labels and grid at their places.

#include "statistics/StatisticsChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordingDC.h"

namespace talvikko::test {
namespace {

class WindowChartTest : public ::testing::Test {
 protected:
  WindowChartTest() {
    dc.SelectFont(LogFont::Make(-10, 400, "ARIAL"));
    r.total = 100;
    for (int i = 1; i <= kStatisticBars; ++i) r.labels[i] = "L" + std::to_string(i);
  }

  std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : dc.ops()) {
      if (op.kind == kind) found.push_back(op);
    }
    return found;
  }

  RecordingDC dc;
  StatisticsResults r;
  // Margin 8 × 5 + 3 = 43, bars round(500 / 12) = 42 wide, the right axis at 12 × 42 + 48 = 552,
  // baseline 380 and top 30.
  Size client{563, 400};
};

TEST_F(WindowChartTest, BarsStandOnTheBaselineWithTheirShadowsFiveUnitsRightAndUp) {
  r.counts[1] = 37;  // the largest: the axis goes to 50, 7 units a percent
  r.counts[2] = 12;
  r.counts[12] = 5;
  DrawStatisticsWindowChart(dc, r, client);
  const std::vector<DrawOp> boxes = OpsOf(DrawOp::Kind::RoundRect);
  ASSERT_EQ(boxes.size(), 24u);
  // Bar 1: 37 × 7 = 259 high; its shadow first, in the grey brush, then the bar in pattern 1.
  EXPECT_EQ(boxes[0].rect, (Rect{49, 375, 90, 116}));
  EXPECT_EQ(boxes[0].brush, Brush::Solid(kGray));
  EXPECT_EQ(boxes[1].rect, (Rect{44, 380, 85, 121}));
  EXPECT_EQ(boxes[1].brush, Brush::PatternOf(1));
  EXPECT_EQ(boxes[3].rect, (Rect{86, 380, 127, 380 - 84}));  // bar 2: 12 %
  EXPECT_EQ(boxes[23].rect, (Rect{43 + 11 * 42 + 1, 380, 43 + 12 * 42, 380 - 35}));
  EXPECT_EQ(boxes[23].brush, Brush::PatternOf(12));
  EXPECT_EQ(boxes[5].rect, (Rect{128, 380, 169, 380})) << "an empty bar has no height";

  const std::vector<DrawOp> lines = OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u + 6u);
  EXPECT_EQ(lines[0].rect, (Rect{43, 30, 43, 380}));
  EXPECT_EQ(lines[1].rect, (Rect{552, 30, 552, 380}));
  EXPECT_EQ(lines[0].pen, Pen{});
  // The grid: 50, 40, ... 0, in the dotted white pen over the bars, each value at its left.
  const int gridY[] = {30, 100, 170, 240, 310, 380};
  const std::vector<DrawOp> values = OpsOf(DrawOp::Kind::DrawText);
  ASSERT_EQ(values.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(lines[2 + k].rect, (Rect{44, gridY[k], 552, gridY[k]})) << k;
    EXPECT_EQ(lines[2 + k].pen, (Pen{PenStyle::Dot, 1, kWhite}));
    EXPECT_EQ(values[k].text, std::to_string(50 - 10 * k));
    EXPECT_EQ(values[k].rect, (Rect{1, gridY[k] - 7, 41, gridY[k] + 3}));
    EXPECT_EQ(values[k].format & kDtRight, kDtRight);
  }
}

TEST_F(WindowChartTest, LabelsAreCentredUnderTheirBarsAndPercentStandsAtTheTop) {
  r.counts[3] = 100;
  DrawStatisticsWindowChart(dc, r, client);
  std::vector<std::string> texts;
  for (const DrawOp& op : OpsOf(DrawOp::Kind::TextOut)) texts.push_back(op.ToString());
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts[0], "TextOut 59,380 L1");  // 43 + (42 − 10) / 2
  EXPECT_EQ(texts[9], "TextOut 434,380 L10");  // 43 + 9 × 42 + (42 − 15) / 2
  EXPECT_EQ(texts[12], "TextOut 10,5 Percent");
  // 100 % gives an axis to 125 in steps of 25.
  std::vector<std::string> values;
  for (const DrawOp& op : OpsOf(DrawOp::Kind::DrawText)) values.push_back(op.text);
  EXPECT_EQ(values, (std::vector<std::string>{"125", "100", "75", "50", "25", "0"}));
}

TEST_F(WindowChartTest, NothingIsDrawnWhenNothingWasCounted) {
  r.total = 0;
  DrawStatisticsWindowChart(dc, r, client);
  EXPECT_TRUE(dc.ops().empty());
}

TEST_F(WindowChartTest, SmallPercentagesStillGetAGridThatEnds) {
  r.counts[1] = 1;  // an axis to 2 with a step of 1
  DrawStatisticsWindowChart(dc, r, client);
  std::vector<std::string> values;
  for (const DrawOp& op : OpsOf(DrawOp::Kind::DrawText)) values.push_back(op.text);
  EXPECT_EQ(values, (std::vector<std::string>{"2", "1", "0"}));
}

}  // namespace
}  // namespace talvikko::test
