#include "dialogkit/ProgressWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"

namespace talvikko {
namespace {

// The bar outline, and the fill inside it that starts at x = 31 and takes 340 pixels for the
// whole total.
constexpr Rect kOutline{30, 25, 370, 45};
constexpr int kFillLeft = 31, kFillTop = 26, kFillBottom = 44;
constexpr int kBarPixels = 340;
constexpr Point kPercentAt{180, 5};
constexpr int kBarEntry = 13;      // red
constexpr int kPercentEntry = 7;   // light gray behind the number

}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent, std::string_view caption, int32_t total)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      picture_(405, 90, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("speedometer"));
  setWindowTitle(FromAnsi(caption));
  setGeometry(130, 250, 405, 90);
  picture_.fill(palette().color(QPalette::Button));
  SetTotal(total);
}

void ProgressWindow::SetTotal(int32_t total) {
  total_ = total;
  unitsPerPixel_ = total / static_cast<double>(kBarPixels);
}

void ProgressWindow::Step(int32_t value) {
  QPainter p(&picture_);
  QtDeviceContext dc(&p, &picture_);
  if (barEnd_ == 0) {
    dc.Rectangle(kOutline.left, kOutline.top, kOutline.right, kOutline.bottom);
    barEnd_ = kFillLeft;
  }
  // With nothing to do (total 0) there is no bar, and the task counts as not begun.
  int percent = 0;
  if (total_ > 0) {
    // A value beyond the total (or below 0) does not run the bar out of its place.
    const int end = static_cast<int>(std::clamp<long>(kFillLeft + std::lround(value / unitsPerPixel_), kFillLeft,
                                                      kFillLeft + kBarPixels));
    // FillRect leaves out the right edge: the last red column is end - 1.
    dc.FillRect({barEnd_, kFillTop, end, kFillBottom}, Brush::Solid(PaletteColour(kBarEntry)));
    barEnd_ = end;
    percent = static_cast<int>(std::lround(static_cast<double>(value) * 100.0 / total_));
  }
  dc.SetBkColour(PaletteColour(kPercentEntry));
  dc.TextOut(kPercentAt.x, kPercentAt.y, std::to_string(percent) + " %");
  p.end();
  repaint();
}

void ProgressWindow::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), palette().color(QPalette::Button));
  p.drawImage(e->rect().topLeft(), picture_, e->rect());
}

}  // namespace talvikko
