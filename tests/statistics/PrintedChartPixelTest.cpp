// The printed statistics chart as it comes out on a page of 100 dots an inch: the legend is
// beside the chart on a landscape page and below it on a portrait one.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/QtDeviceContext.h"
#include "printouts/ListPrintout.h"
#include "statistics/StatisticsResults.h"

namespace talvikko::test {
namespace {

constexpr double kPixelsPerMm = 100 / 25.4;

// How many dark pixels lie in the part of the page between the millimetres given.
int DarkPixels(const QImage& page, double leftMm, double topMm, double rightMm, double bottomMm) {
  int dark = 0;
  const int right = std::min(page.width(), static_cast<int>(rightMm * kPixelsPerMm));
  const int bottom = std::min(page.height(), static_cast<int>(bottomMm * kPixelsPerMm));
  for (int y = static_cast<int>(topMm * kPixelsPerMm); y < bottom; ++y) {
    for (int x = static_cast<int>(leftMm * kPixelsPerMm); x < right; ++x) dark += qGray(page.pixel(x, y)) < 128;
  }
  return dark;
}

QImage PrintedChart(int widthMm, int heightMm) {
  StatisticsResults results;
  results.kind = StatisticKind::MonthOfBirth;
  results.title = "Month of birth for all persons";
  results.total = 120;
  for (int i = 1; i <= kStatisticBars; ++i) {
    results.labels[i] = "Month " + std::to_string(i);
    results.counts[i] = 4 + i;
  }
  QImage page(static_cast<int>(std::lround(widthMm * kPixelsPerMm)), static_cast<int>(std::lround(heightMm * kPixelsPerMm)),
              QImage::Format_RGB32);
  page.setDotsPerMeterX(3937);
  page.setDotsPerMeterY(3937);
  page.fill(Qt::white);
  QPainter painter(&page);
  QtDeviceContext dc(&painter, &page);
  PrintContext context;
  context.printoutType = printout_type::kStatistics;
  context.statistics = &results;
  SetPrinterMetrics(context, dc);
  const LogFont font = LogFont::Make(-14, 400, "ARIAL");
  context.lineHeight = PrintLineHeight(font);
  ListPrintout printout(context, font);
  printout.BeginPrinting(dc);
  EXPECT_TRUE(printout.HasPage(1));
  printout.PrintPage(1, dc);
  EXPECT_FALSE(printout.HasPage(2)) << "one page";
  printout.EndPrinting();
  painter.end();
  return page;
}

// The chart's bars end some 170 mm from the left edge (18 mm, the scale's digits and 130 mm)
// and 155 mm from the top (the title frame, 30 mm and 100 mm).
TEST(PrintedChart, TheLegendStandsBesideTheChartOnALandscapePage) {
  const QImage page = PrintedChart(297, 210);
  EXPECT_GT(DarkPixels(page, 180, 50, 297, 160), 500) << "the legend beside the chart";
  EXPECT_EQ(DarkPixels(page, 0, 175, 297, 210), 0) << "nothing below it";
  EXPECT_GT(DarkPixels(page, 20, 60, 170, 150), 5000) << "the bars";
}

TEST(PrintedChart, TheLegendStandsBelowTheChartOnAPortraitPage) {
  const QImage page = PrintedChart(210, 297);
  EXPECT_GT(DarkPixels(page, 45, 175, 210, 297), 500) << "the legend below the chart";
  EXPECT_EQ(DarkPixels(page, 180, 40, 210, 297), 0) << "nothing beside it, below the title frame";
  EXPECT_GT(DarkPixels(page, 20, 60, 170, 150), 5000) << "the bars";
}

}  // namespace
}  // namespace talvikko::test
