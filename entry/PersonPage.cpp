#include "entry/PersonPage.h"

#include "entry/ClipboardCommands.h"
#include "platform/Controls.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {
namespace {

// The clipboard buttons of the address and notes pages.
constexpr int kCutButton = 102;
constexpr int kCopyButton = 103;
constexpr int kPasteButton = 104;

}  // namespace

PersonPage::PersonPage(Dialog& owner, std::string_view resourceName)
    : DialogBase(&owner, resourceName), owner_(owner) {
  SetBackground(ToQColor(kLightGray));
}

std::vector<QWidget*> PersonPage::TabStops() const {
  std::vector<QWidget*> stops;
  for (const int id : ItemIds()) {
    QWidget* control = Item(id);
    const auto* base = dynamic_cast<const ControlBase*>(control);
    if (base && (base->controlStyle() & kWsTabStop)) stops.push_back(control);
  }
  return stops;
}

void PersonPage::FocusFirst() {
  for (QWidget* control : TabStops()) {
    if (control->isEnabled() && !control->isHidden()) {
      control->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void PersonPage::OnCommand(int id, int notifyCode, uint32_t param) {
  namespace te = menu_id::text_edit;
  static constexpr int kClipboardCommand[] = {te::kCut, te::kCopy, te::kPaste};
  if (id >= kCutButton && id <= kPasteButton && Item(kTextField)) {
    RunEditCommand(Item(kTextField), kClipboardCommand[id - kCutButton]);
    return;
  }
  owner_.SendCommand(id, notifyCode, param);
}

}  // namespace talvikko
