/*
 * Lets the user settle a failed date by working directly on the caller's DateCheck, which must
 * outlive the dialog. Fixed-Ok writes the edited text into it and repeats the check.
 */
#include "dates/DateErrorDialog.h"

#include "platform/Controls.h"
#include "platform/ModalSeam.h"
#include "resources/ids/DatesIds.h"

namespace talvikko {
namespace {

constexpr int kDateEdit = ctl::dateerror::kDate;
constexpr int kAcceptButton = ctl::dateerror::kAccept;
constexpr int kFixedOkButton = ctl::dateerror::kFixedOk;
// The edit holds 19 characters, as much as a date field hands to the check.
constexpr int kDateEditCapacity = 20;

}  // namespace

DateErrorDialog::DateErrorDialog(QWidget* parent, DateCheck& check, const DateRules& rules)
    : DialogBase(parent, "DATEERROR"), check_(check), rules_(rules) {
  if (auto* edit = ItemAs<EditControl>(kDateEdit)) {
    edit->SetCapacity(kDateEditCapacity);
    edit->setAccessibleName(windowTitle());
  }
}

void DateErrorDialog::SetupWindow() {
  SetItemText(kDateEdit, check_.text);
  Seam().Beep();
}

void DateErrorDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case kAcceptButton:
      // The edit is not read here: check_.text stays as it was at opening or at the last Fixed-Ok.
      EndDialog(kAccepted);
      return;
    case kFixedOkButton:
      check_.text = ItemText(kDateEdit);
      // A text that fails again leaves the dialog open for another try.
      if (CheckDate(check_, rules_)) EndDialog(kFixed);
      return;
    default:
      DialogBase::OnCommand(id, notifyCode, param);
  }
}

}  // namespace talvikko
