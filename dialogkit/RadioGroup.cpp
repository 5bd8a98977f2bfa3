/*
 * Keeps one button of an id range checked, reports each choice and paints the field around the
 * buttons. SelectionChanged checks the button before it notifies, so a dialog that reads the
 * buttons on the notification finds the new state.
 */
#include "dialogkit/RadioGroup.h"

#include <QPaintEvent>
#include <QPainter>

#include "dialogkit/PaintControl.h"
#include "platform/Dialog.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {

RadioGroup::RadioGroup(QWidget* parent, const ControlTemplate& t, int firstRadioId, int lastRadioId)
    : OwnControl(parent, t), first_(firstRadioId), last_(lastRadioId) {}

void RadioGroup::SelectionChanged(int radioId) {
  if (Dialog* dialog = OwningDialog(this)) dialog->CheckRadioButton(first_, last_, radioId);
  Notify(this, radioId);
}

void RadioGroup::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QtDeviceContext dc(&p, this, e->rect());
  const Rect area{0, 0, width(), height()};
  dc.FillRect(area, Brush::Solid(kLightGray));
  DrawControlFrame(dc, area, -1);
}

}  // namespace talvikko
