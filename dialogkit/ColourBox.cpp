/*
 * Paints a framed box in one of two palette colours and announces each change. Painting and
 * announcement both ask ShownColour, so they agree.
 */
#include "dialogkit/ColourBox.h"

#include <QAccessible>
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
  if (on == on_) return;
  on_ = on;
  update();
  // Must follow the change of on_, so that the new colour is announced.
  QAccessibleValueChangeEvent changed(this, QString::fromUtf8(PaletteColourName(ShownColour()).data()));
  QAccessible::updateAccessibility(&changed);
}

int ColourBox::ShownColour() const { return on_ ? colourEntry_ : kOffEntry; }

void ColourBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QtDeviceContext dc(&p, this, e->rect());
  DrawControlFrame(dc, {0, 0, width(), height()}, id());
  // Starts one pixel inside the frame's rectangle: a width of 10 is filled from 1 to 9.
  dc.FillRect({1, 1, width() - 1, height() - 1}, Brush::Solid(PaletteColour(ShownColour())));
}

}  // namespace talvikko
