// The statistics window headless: its place, caption and menu, and the chart as a person sees
// it, read from the pixels of the client area.

#include "statistics/StatisticsWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/QtDeviceContext.h"
#include "resources/ids/MenuIds.h"
#include "shell/Application.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"

namespace talvikko::test {
namespace {

class StatisticsWindowTest : public ::testing::Test {
 protected:
  StatisticsWindowTest() {
    results.title = "Month of birth for all persons";
    results.total = 100;
    for (int i = 1; i <= kStatisticBars; ++i) results.labels[i] = "M" + std::to_string(i);
  }

  testing::ScriptedSeam seam;
  App app;
  StatisticsResults results;
};

TEST_F(StatisticsWindowTest, OpensAtItsPlaceWithTheTitleAsCaptionAndClosesFromItsMenu) {
  StatisticsWindow* w = OpenStatisticsWindow(nullptr, app, results);
  Settle();
  EXPECT_EQ(w->windowTitle(), "Month of birth for all persons");
  EXPECT_EQ(w->objectName(), "sukustatwindow");
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(w->pos(), QPoint(70, 100));
  EXPECT_EQ(w->size(), QSize(550, 380));
  EXPECT_FALSE(w->isMaximized());
  ASSERT_NE(w->MenuAction(menu_id::stat_window::kExit), nullptr);
  EXPECT_EQ(w->MenuAction(menu_id::stat_window::kExit)->text(), "&Exit");
  EXPECT_TRUE(seam.Log().empty());
  EXPECT_EQ(w->Client()->accessibleName(), "Month of birth for all persons");
  results.counts[2] = 40;
  w->Client()->repaint();
  EXPECT_TRUE(w->Client()->accessibleDescription().startsWith("M1: 0 %, M2: 40 %, M3: 0 %"));
  w->SendCommand(menu_id::stat_window::kExit);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(StatisticsWindowTest, FullSizeStatisticsWindowsOpenMaximized) {
  app.settings().fullSizeWindows[2] = true;
  StatisticsWindow* w = OpenStatisticsWindow(nullptr, app, results);
  EXPECT_TRUE(w->isMaximized());
  w->close();
}

// A bar of 37 % on an axis to 50 stands round(37 × (baseline − 30) ÷ 50) pixels high, outlined
// in black, with its grey shadow 5 pixels to the right and 5 pixels up; at every size of the
// window.
TEST_F(StatisticsWindowTest, ABarIsAsHighAsItsPercentageAndItsShadowLiesFivePixelsRightAndUp) {
  results.counts[1] = 37;
  results.counts[2] = 12;
  results.counts[12] = 5;
  StatisticsWindow* w = OpenStatisticsWindow(nullptr, app, results);
  for (QSize size : {QSize(550, 380), QSize(800, 600)}) {
    w->resize(size);
    Settle();
    const QImage shot = w->Client()->grab().toImage();
    const int width = shot.width(), height = shot.height();
    QtDeviceContext measure(nullptr, w->Client());
    const int x = measure.TextExtent("12345678").cx + 3;  // the left axis and bar 1's left edge
    const int bar = static_cast<int>(std::lround((width - 20 - x) / 12.0));
    const int baseline = height - 20;
    const int h = static_cast<int>(std::lround(37 * (baseline - 30) / 50.0));
    const QRgb background = shot.pixel(width - 3, 3);
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(128, 128, 128);
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));

    // The bar's top edge, seen in its middle and left of where the shadow begins.
    for (int column : {x + bar / 2, x + 4}) EXPECT_EQ(shot.pixel(column, baseline - h), black) << column;
    EXPECT_EQ(shot.pixel(x + 4, baseline - h - 1), background) << "nothing above the bar's left part";
    EXPECT_NE(shot.pixel(x + bar / 2, baseline - h + 3), background) << "the bar is filled";
    // Above the bar's middle, the shadow: five rows, the last its black edge.
    for (int row = baseline - h - 4; row < baseline - h; ++row) EXPECT_EQ(shot.pixel(x + bar / 2, row), grey) << row;
    EXPECT_EQ(shot.pixel(x + bar / 2, baseline - h - 5), black);
    EXPECT_EQ(shot.pixel(x + bar / 2, baseline - h - 6), background);
    // Right of bar 1, above the lower bar 2: the shadow's right edge 5 pixels right of the
    // bar's (x + bar − 1).
    const int row = baseline - h + 3;
    EXPECT_EQ(shot.pixel(x + bar, row), grey);
    EXPECT_EQ(shot.pixel(x + bar + 4, row), black);
    EXPECT_EQ(shot.pixel(x + bar + 5, row), background);
    // Right of the last bar nothing covers its shadow: it ends 5 pixels above the baseline.
    const int strip = x + 12 * bar + 2;
    EXPECT_EQ(shot.pixel(strip, baseline - 7), grey);
    EXPECT_EQ(shot.pixel(strip, baseline - 6), black);
    EXPECT_EQ(shot.pixel(strip, baseline - 5), background);
  }
  w->close();
}

}  // namespace
}  // namespace talvikko::test
