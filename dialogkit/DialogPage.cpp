/*
 * Passes commands from a page's controls up to the owner dialog and finds the control that gets
 * the focus among those with the tab-stop style.
 */
#include "dialogkit/DialogPage.h"

#include "platform/Controls.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {

DialogPage::DialogPage(Dialog& owner, std::string_view resourceName) : DialogBase(&owner, resourceName), owner_(owner) {
  SetBackground(ToQColor(kLightGray));
}

std::vector<QWidget*> DialogPage::TabStops() const {
  std::vector<QWidget*> stops;
  for (const int id : ItemIds()) {
    QWidget* control = Item(id);
    // The cast gives null for an item that is no ControlBase, so such an id is skipped.
    const auto* base = dynamic_cast<const ControlBase*>(control);
    if (base && (base->controlStyle() & kWsTabStop)) stops.push_back(control);
  }
  return stops;
}

void DialogPage::FocusFirst() {
  for (QWidget* control : TabStops()) {
    // Unlike isVisible(), isHidden() does not count a control as hidden merely because its page is
    // not shown yet.
    if (control->isEnabled() && !control->isHidden()) {
      control->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void DialogPage::OnCommand(int id, int notifyCode, uint32_t param) { owner_.SendCommand(id, notifyCode, param); }

}  // namespace talvikko
