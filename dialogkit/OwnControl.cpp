#include "dialogkit/OwnControl.h"

#include "platform/Dialog.h"

namespace talvikko {

OwnControl::OwnControl(QWidget* parent, const ControlTemplate& t) : QWidget(parent), ControlBase(t), text_(t.text) {
  setObjectName(QStringLiteral("control%1").arg(t.id));
  // A new child lands on top of its siblings; the control it replaces held a place in the
  // template's order (a group box lies under its radio buttons), so take that place.
  if (const auto* dialog = dynamic_cast<const Dialog*>(parent)) {
    if (QWidget* replaced = dialog->Item(t.id)) stackUnder(replaced);
  }
}

void OwnControl::SetText(std::string_view ansi) {
  text_ = std::string(ansi);
  repaint();
}

const QFont* OwnControl::DialogFontOrNull() const {
  const Dialog* dialog = OwningDialog(this);
  return dialog ? &dialog->DialogFont() : nullptr;
}

}  // namespace talvikko
