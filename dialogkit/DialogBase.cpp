/*
 * Gives dialogs their background, their painted controls and their accessibility support. Each
 * constructor installs the accessible factory, and PaintControl tells its caller by its result
 * whether it drew the control.
 */
#include "dialogkit/DialogBase.h"

#include <QPaintEvent>

#include "dialogkit/AccessibleControls.h"
#include "dialogkit/DialogLook.h"
#include "dialogkit/PaintControl.h"
#include "platform/Controls.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {

DialogBase::DialogBase(QWidget* parent, std::string_view resourceName) : Dialog(parent, resourceName) {
  InstallAccessibleControls();
}

DialogBase::DialogBase(QWidget* parent, const DialogTemplate& dialogTemplate) : Dialog(parent, dialogTemplate) {
  InstallAccessibleControls();
}

void DialogBase::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), background_ ? *background_ : SharedLook().BackgroundBrush());
}

bool DialogBase::PaintControl(QWidget* control, QPainter& painter) {
  const auto* c = dynamic_cast<const ControlBase*>(control);
  // The id is judged as a signed 16-bit number: 65535 becomes -1 and is painted here, while 100
  // returns false.
  if (!c || static_cast<int16_t>(c->id()) >= 0) return false;
  QtDeviceContext dc(&painter, control);
  const LogFont font = DialogLogFont(DialogFont());
  const QRect r = control->rect();
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // be found.
  return talvikko::PaintControl(dc, c->Template().kind, c->controlStyle(), c->Text(), {0, 0, r.width(), r.height()},
                                c->id(), &font);
}

DialogWindowBase::DialogWindowBase(QWidget* parent, std::string_view resourceName)
    : DialogBase(parent, resourceName) {
  setWindowFlag(Qt::Window, true);
}

}  // namespace talvikko
