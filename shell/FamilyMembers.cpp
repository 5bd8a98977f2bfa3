/*
 * Fills the member controls of a marriage dialog from a family, which holds only person numbers;
 * each number is looked up in the database and turned into display text.
 */
#include "shell/FamilyMembers.h"

#include "dialogkit/PersonText.h"
#include "model/Database.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ids/EntryIds.h"

namespace talvikko {
namespace {

// The use-marriage question and the marriage data show the members with the same ids.
constexpr int kHusbandField = ctl::use_marriage::kHusband;
constexpr int kWifeField = ctl::use_marriage::kWife;
constexpr int kChildrenList = ctl::use_marriage::kChildren;
// One function serves both dialogs only while their ids agree, so a differing id stops the build.
static_assert(kHusbandField == ctl::marriage_data::kHusband && kWifeField == ctl::marriage_data::kWife &&
              kChildrenList == ctl::marriage_data::kChildren);

}  // namespace

void ShowFamilyMembers(Dialog& dialog, const Database& db, const Family& family) {
  dialog.SetItemText(kHusbandField, PersonDisplayText(PersonByNumber(db, family.husband())));
  dialog.SetItemText(kWifeField, PersonDisplayText(PersonByNumber(db, family.wife())));
  if (auto* children = dialog.ItemAs<ListBoxControl>(kChildrenList)) {
    // Emptied first, so that a repeated call does not list the children twice.
    children->ResetContent();
    // Children are numbered from 1, so the last one is childCount() itself.
    for (int i = 1; i <= family.childCount(); ++i)
      children->AddString(PersonDisplayText(PersonByNumber(db, family.Child(i))));
  }
}

}  // namespace talvikko
