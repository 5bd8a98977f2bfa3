// The progress window on its rendered pixels: the extent of the red bar and the percentage.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

#include "dialogkit/ProgressWindow.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {
namespace {

constexpr int kBarRow = 35;
const QRect kTextArea(150, 0, 255, 24);

// The text area as it looks with nothing but `text` written at (180, 5) on light gray.
QImage ExpectedText(const QWidget& window, const std::string& text) {
  QImage image(405, 90, QImage::Format_RGB32);
  image.fill(window.palette().color(QPalette::Button));
  QPainter p(&image);
  QtDeviceContext dc(&p, &image);
  dc.SetBkColour(kLightGray);
  dc.TextOut(180, 5, text);
  p.end();
  return image.copy(kTextArea);
}

TEST(ProgressWindow, OpensAsTheSpeedometerWindow) {
  ProgressWindow w(nullptr, "Importing...", 10);
  EXPECT_EQ(w.windowTitle(), "Importing...");
  EXPECT_EQ(w.geometry(), QRect(130, 250, 405, 90));
  EXPECT_TRUE(w.isWindow());
}

TEST(ProgressWindow, BarAndPercentageFollowTheSteps) {
  struct Case {
    int32_t total;
    std::vector<int32_t> steps;
    int barEnd;  // first column that is not red; 31 means no bar
    std::string text;
  };
  // FillRect leaves out the right edge, so a bar "to x = 201" ends with the red column 200.
  const Case cases[] = {
      {200, {100}, 201, "50 %"},
      {200, {40, 100}, 201, "50 %"},
      {200, {200}, 371, "100 %"},
      {200, {400}, 371, "200 %"},  // the bar stays in its place
      {0, {0}, 31, "0 %"},         // nothing to do: no bar, nothing divided by zero
      {0, {5}, 31, "0 %"},
  };
  for (const Case& c : cases) {
    ProgressWindow w(nullptr, "Importing...", 1);
    w.SetTotal(c.total);
    for (int32_t v : c.steps) w.Step(v);
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(30, kBarRow), QColor(Qt::black)) << c.text;  // the outline
    int end = 31;
    while (end < 405 && image.pixelColor(end, kBarRow) == QColor(Qt::red)) ++end;
    EXPECT_EQ(end, c.barEnd) << c.text;
    if (end > 31) {  // the fill runs from y = 26 to 43
      EXPECT_EQ(image.pixelColor(end - 1, 26), QColor(Qt::red)) << c.text;
      EXPECT_EQ(image.pixelColor(end - 1, 43), QColor(Qt::red)) << c.text;
      EXPECT_NE(image.pixelColor(end - 1, 44), QColor(Qt::red)) << c.text;
    }
    EXPECT_EQ(image.copy(kTextArea), ExpectedText(w, c.text)) << c.text;
  }
}

}  // namespace
}  // namespace talvikko
