#include "dialogkit/PaintedText.h"

#include <QPaintEvent>
#include <QPainter>

#include "dialogkit/DialogLook.h"
#include "dialogkit/PaintControl.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"

namespace talvikko {

PaintedText::PaintedText(QWidget* parent, const ControlTemplate& t, int textLength)
    : OwnControl(parent, t), textLength_(textLength) {
  setFocusPolicy(Qt::NoFocus);
  PaintedText::SetText(t.text);
}

void PaintedText::SetText(std::string_view ansi) {
  if (textLength_ > 0 && ansi.size() > static_cast<std::size_t>(textLength_ - 1)) ansi = ansi.substr(0, textLength_ - 1);
  OwnControl::SetText(ansi);
  Describe();
}

// A static is read by its text; a display field keeps the name of its label and offers the
// text as its description.
void PaintedText::Describe() {
  if (Template().kind == ControlKind::Static) {
    setAccessibleName(AccessibleLabel(Text()));
  } else {
    setAccessibleDescription(FromAnsi(Text()));
  }
}

void PaintedText::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QtDeviceContext dc(&p, this, e->rect());
  const LogFont logFont = DialogLogFont(TextFont());
  talvikko::PaintControl(dc, Template().kind, controlStyle(), Text(), {0, 0, width(), height()}, id(), &logFont);
}

}  // namespace talvikko
