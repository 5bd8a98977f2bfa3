#include "dialogkit/ColourBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "dialogkit/PaintControl.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {
namespace {

constexpr int kOffEntry = 12;  // dark gray

}  // namespace

ColourBox::ColourBox(QWidget* parent, const ControlTemplate& t, int colourEntry)
    : OwnControl(parent, t), colourEntry_(colourEntry) {}

void ColourBox::SetOn(bool on) {
  on_ = on;
  repaint();
}

void ColourBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QtDeviceContext dc(&p, this, e->rect());
  DrawControlFrame(dc, {0, 0, width(), height()}, id());
  dc.FillRect({1, 1, width() - 1, height() - 1}, Brush::Solid(PaletteColour(on_ ? colourEntry_ : kOffEntry)));
}

}  // namespace talvikko
