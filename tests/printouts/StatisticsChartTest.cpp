// The statistics chart on the recording context, on pages of 10 pixels a millimetre: the title
// frame, the scale and grid, the hatched bars, and the legend beside the chart on a landscape
// page and below it on a portrait one.

#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "printouts/PrintoutKinds.h"
#include "printouts/PrintoutTitle.h"
#include "printouts/StatisticsChartLayout.h"
#include "statistics/StatisticsResults.h"

namespace talvikko::test {
namespace {

constexpr RecordingDC::Caps kLandscape{297, 210, 2970, 2100, 254};
constexpr RecordingDC::Caps kPortrait{210, 297, 2100, 2970, 254};

class StatisticsChartTest : public PrintoutTest {
 protected:
  StatisticsChartTest() {
    results.kind = StatisticKind::ChildrenPerMarriage;
    results.title = "Children pr. marriage";
    results.total = 8;
    for (int i = 1; i <= kStatisticBars; ++i) results.labels[i] = "L" + std::to_string(i);
    results.counts[1] = 37;
    results.counts[2] = 12;
    results.counts[12] = 5;
    context().printoutType = printout_type::kStatistics;
    context().statistics = &results;
  }

  std::vector<DrawOp> PrintOn(RecordingDC::Caps caps) {
    dc = RecordingDC(caps);
    SetPrinterMetrics(context(), dc);
    const auto pages = Print();
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? std::vector<DrawOp>{} : pages[0];
  }

  static std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops) {
      if (op.kind == kind) found.push_back(op);
    }
    return found;
  }
  static std::vector<std::string> TextOuts(const std::vector<DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : OfKind(ops, DrawOp::Kind::TextOut)) texts.push_back(op.ToString());
    return texts;
  }

  StatisticsResults results;
};

// Title frame from (15 mm, 10 mm) to 15 mm short of the right edge, three print lines high;
// the chart from X0 = 18 mm + eight digits = 381 across 12 bars of round(1300 / 12) = 108, so
// X1 = 1677, and from Y0 = 281 + 30 mm = 581 down to Y1 = 1581, 20 pixels a percent.
TEST_F(StatisticsChartTest, FrameScaleGridAndBars) {
  const std::vector<DrawOp> ops = PrintOn(kLandscape);
  const std::vector<DrawOp> frames = OfKind(ops, DrawOp::Kind::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].rect, (Rect{151, 101, 2821, 281}));
  const std::vector<DrawOp> texts = OfKind(ops, DrawOp::Kind::DrawText);
  ASSERT_EQ(texts.size(), 1u + 6u);
  EXPECT_EQ(texts[0].text, "Children pr. marriage");
  EXPECT_EQ(texts[0].font.height, -100) << "the large font";
  EXPECT_EQ(texts[0].rect, frames[0].rect);
  EXPECT_EQ(texts[0].format & (kDtCenter | kDtVCenter | kDtSingleLine), kDtCenter | kDtVCenter | kDtSingleLine);

  const std::vector<DrawOp> bars = OfKind(ops, DrawOp::Kind::RoundRect);
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_EQ(bars[0].rect, (Rect{382, 1581, 489, 1581 - 740}));
  EXPECT_EQ(bars[1].rect, (Rect{490, 1581, 597, 1581 - 240}));
  EXPECT_EQ(bars[11].rect, (Rect{381 + 11 * 108 + 1, 1581, 1677, 1581 - 100}));
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(bars[static_cast<std::size_t>(i - 1)].brush, Brush::Hatch(i % 6, kBlack)) << i;

  const std::vector<DrawOp> lines = OfKind(ops, DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u + 6u);
  EXPECT_EQ(lines[0].rect, (Rect{381, 581, 381, 1581}));
  EXPECT_EQ(lines[1].rect, (Rect{1677, 581, 1677, 1581}));
  for (int k = 0; k < 6; ++k) {
    const int y = 581 + 200 * k;
    EXPECT_EQ(lines[static_cast<std::size_t>(2 + k)].rect, (Rect{382, y, 1677, y})) << k;
    EXPECT_EQ(lines[static_cast<std::size_t>(2 + k)].pen, (Pen{PenStyle::Dot, 1, kBlack}));
    const DrawOp& value = texts[static_cast<std::size_t>(1 + k)];
    EXPECT_EQ(value.text, std::to_string(50 - 10 * k));
    EXPECT_EQ(value.rect.left, 151);
    EXPECT_EQ(value.rect.top, y - 7);
    EXPECT_EQ(value.format & kDtRight, kDtRight);
  }

  const std::vector<std::string> out = TextOuts(ops);
  EXPECT_EQ(out[0], "TextOut 410,1581 L1");  // centred under its bar: 381 + 54 - 25
  EXPECT_EQ(out[12], "TextOut 151,501 Percent");
}

TEST_F(StatisticsChartTest, TheLegendStandsBesideTheChartOnALandscapePageAndBelowItOnAPortraitOne) {
  std::vector<std::string> out = TextOuts(PrintOn(kLandscape));
  ASSERT_EQ(out.size(), 13u + 25u);
  // At X1 + 20 mm, centred on the chart's 100 mm: 581 + (1000 - 14 lines of 60) / 2.
  EXPECT_EQ(out[13], "TextOut 1877,661 L1");
  EXPECT_EQ(out[14], "TextOut 2102,661 37 %");
  EXPECT_EQ(out[36], "TextOut 2102,1321 5 %");
  EXPECT_EQ(out[37], "TextOut 1877,1441 Data is based upon 8 marriages");

  results.kind = StatisticKind::MonthOfBirth;
  out = TextOuts(PrintOn(kPortrait));
  ASSERT_EQ(out.size(), 13u + 25u);
  // At 50 mm, 20 mm below the chart.
  EXPECT_EQ(out[13], "TextOut 501,1781 L1");
  EXPECT_EQ(out[16], "TextOut 726,1841 12 %");
  EXPECT_EQ(out[37], "TextOut 501,2561 Data is based upon 8 persons");
}

TEST_F(StatisticsChartTest, ATitleTooWideForTheFrameInTheLargeFontIsDrawnBold) {
  results.title = std::string(60, 'T');  // 3000 pixels in the large font, 1500 in the bold one
  const std::vector<DrawOp> texts = OfKind(PrintOn(kLandscape), DrawOp::Kind::DrawText);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, results.title);
  EXPECT_EQ(texts[0].font.height, -50);
  EXPECT_EQ(texts[0].font.weight, 700);
}

TEST_F(StatisticsChartTest, AStatisticWithNothingCountedPrintsAnEmptyPage) {
  results.total = 0;
  results.counts = {};
  EXPECT_TRUE(PrintOn(kPortrait).empty());
}

TEST_F(StatisticsChartTest, IsOnePageThatCannotBeWrittenToAFile) {
  context().printoutType = printout_type::kPersonList;
  context().statistics = nullptr;
  context().includeMode = include_mode::kDescendants;
  StartStatisticsChart(printouts, results);
  EXPECT_EQ(context().printoutType, printout_type::kStatistics);
  EXPECT_EQ(context().statistics, &results);
  EXPECT_EQ(context().includeMode, include_mode::kDescendants);
  const PrintoutKind* kind = FindPrintoutKind(printout_type::kStatistics);
  ASSERT_NE(kind, nullptr);
  EXPECT_FALSE(kind->writesTextFile);
  EXPECT_EQ(JobTitle(*kind), "Statistik-print");
  EXPECT_EQ(PrintoutTitle(context()), "Children pr. marriage");
}

}  // namespace
}  // namespace talvikko::test
