/*
 * Shows one family in a modal dialog and turns the button pressed into a number. SetupWindow fills
 * the fields, OnCommand ends the dialog with kYes or kNo, and Execute hands that number to the
 * caller of RunUseMarriage. The family is only displayed, not changed.
 */
#include "shell/UseMarriageDialog.h"

#include "dialogkit/DialogBase.h"
#include "model/Family.h"
#include "platform/Messages.h"
#include "resources/ids/EntryIds.h"
#include "shell/Application.h"
#include "shell/FamilyMembers.h"

namespace talvikko {
namespace {

class UseMarriageDialog : public DialogBase {
 public:
  // Yes is 0, so callers must compare the result with 0 instead of testing it as a truth value.
  static constexpr int kYes = 0;
  static constexpr int kNo = 1;

  UseMarriageDialog(QWidget* parent, const Database& db, const Family& family)
      : DialogBase(parent, "USE_MARRIAGE"), db_(db), family_(family) {}

 protected:
  void SetupWindow() override {
    ShowFamilyMembers(*this, db_, family_);
    SetItemText(ctl::use_marriage::kDate, family_.marriage().date());
    SetItemText(ctl::use_marriage::kPlace, family_.marriage().place.text());
  }

  void OnCommand(int id, int, uint32_t) override {
    // Only "&Yes" reuses the family; Enter without a button, Escape and the close box say No.
    if (id == ctl::use_marriage::kYes) {
      EndDialog(kYes);
    } else if (id == ctl::use_marriage::kNo || id == kIdOk || id == kIdCancel) {
      EndDialog(kNo);
    }
  }

 private:
  const Database& db_;
  const Family& family_;
};

}  // namespace

int RunUseMarriage(QWidget* parent, App& app, const Family& family) {
  UseMarriageDialog dialog(parent, app.db(), family);
  return dialog.Execute();
}

}  // namespace talvikko
