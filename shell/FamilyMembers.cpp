#include "shell/FamilyMembers.h"

#include "dialogkit/PersonText.h"
#include "model/Database.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

namespace talvikko {
namespace {

constexpr int kHusbandField = 101;
constexpr int kWifeField = 102;
constexpr int kChildrenList = 103;

}  // namespace

void ShowFamilyMembers(Dialog& dialog, const Database& db, const Family& family) {
  dialog.SetItemText(kHusbandField, PersonDisplayText(PersonByNumber(db, family.husband())));
  dialog.SetItemText(kWifeField, PersonDisplayText(PersonByNumber(db, family.wife())));
  if (auto* children = dialog.ItemAs<ListBoxControl>(kChildrenList)) {
    children->ResetContent();
    for (int i = 1; i <= family.childCount(); ++i)
      children->AddString(PersonDisplayText(PersonByNumber(db, family.Child(i))));
  }
}

}  // namespace talvikko
