/*
 * Shows the members of one family in a dialog: the husband's and wife's names as item texts, the
 * children's as list rows.
 */
#include "entry/FamilyMembers.h"

#include "model/Database.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

namespace talvikko {
namespace {

constexpr int kHusbandField = 101;
constexpr int kWifeField = 102;
constexpr int kChildrenList = 103;

}  // namespace

std::string PersonNameOrUnknown(const Database& db, int number) {
  const Person* person = PersonByNumber(db, number);
  if (!person || person->IsPlaceholder()) return "????";
  return std::string(person->Name());
}

void ShowFamilyMembers(Dialog& dialog, const Database& db, const Family& family) {
  dialog.SetItemText(kHusbandField, PersonNameOrUnknown(db, family.husband()));
  dialog.SetItemText(kWifeField, PersonNameOrUnknown(db, family.wife()));
  if (auto* children = dialog.ItemAs<ListBoxControl>(kChildrenList)) {
    // Emptied first, so a second call does not double the rows.
    children->ResetContent();
    for (int i = 1; i <= family.childCount(); ++i) children->AddString(PersonNameOrUnknown(db, family.Child(i)));
  }
}

}  // namespace talvikko
