/*
 * Keeps the control's text and looks up the owning dialog's font at each call, so no copy here can
 * go stale.
 */
#include "dialogkit/OwnControl.h"

#include "dialogkit/AccessibleControls.h"
#include "platform/Dialog.h"

namespace talvikko {

OwnControl::OwnControl(QWidget* parent, const ControlTemplate& t) : QWidget(parent), ControlBase(t), text_(t.text) {
  setObjectName(QStringLiteral("control%1").arg(t.id));
  InstallAccessibleControls();
}

void OwnControl::SetText(std::string_view ansi) {
  text_ = std::string(ansi);
  repaint();
}

const QFont* OwnControl::DialogFontOrNull() const {
  const Dialog* dialog = OwningDialog(this);
  // Points at the dialog's own font object, so use it at once and do not store it.
  return dialog ? &dialog->DialogFont() : nullptr;
}

QFont OwnControl::TextFont() const {
  const QFont* dialogFont = DialogFontOrNull();
  return dialogFont ? *dialogFont : font();
}

}  // namespace talvikko
