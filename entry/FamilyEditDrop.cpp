// The drop rules of the family relations dialog: which drops are allowed, and the links each
// one makes or undoes through the model's operations, asking with the marriage dialogs where
// a person has several marriages.

#include <memory>

#include "entry/FamilyEditDialog.h"
#include "entry/MarriageDialogs.h"
#include "model/Links.h"
#include "platform/Controls.h"
#include "resources/ids/EntryIds.h"
#include "shell/Application.h"

namespace talvikko {

using namespace ctl::family_edit;

namespace {

// The answer of the spouse selection that names no marriage.
constexpr int kNoneOfTheListed = 0;

}  // namespace

void FamilyEditDialog::Drop(int target) {
  // Only a drag this dialog accepted ends here.
  Person* dragged = dragged_;
  if (!app_.state().dragActive || !dragged) return;
  EndDrag();
  const Person* individual = Individual();
  if (dragged == individual || target == dragSource_) return;
  // Persons come from the person list and go back to it; only the individual field takes
  // them from anywhere.
  if (dragSource_ != kPersons && target != kPersons && target != kIndividual) return;
  if (target != kIndividual && !individual) return;
  app_.db().dataChanged = true;
  ApplyDrop(target, *dragged);
  Refresh();
  search_->setFocus(Qt::OtherFocusReason);
  search_->selectAll();
}

void FamilyEditDialog::ApplyDrop(int target, Person& dragged) {
  if (target == kIndividual) {
    individual_ = dragged.number();
    adoptive_ = false;
    return;
  }
  Person* individual = Individual();
  if (!individual) return;
  switch (target) {
    case kChildren: AddDroppedChild(*individual, dragged); break;
    case kSpouses: LinkSpouses(app_.db(), dragged, *individual, prompts_); break;
    case kFather:
      if (dragged.IsMale()) SetDroppedParent(*individual, dragged, true);
      break;
    case kMother:
      if (!dragged.IsMale()) SetDroppedParent(*individual, dragged, false);
      break;
    case kPersons: RemoveDroppedLink(*individual, dragged); break;
    default: break;
  }
}

Family* FamilyEditDialog::NewFamilyWith(Person& spouse) {
  FamilyList& families = app_.db().families;
  if (families.count() >= kMaxEntries) {
    prompts_.Beep();
    return nullptr;
  }
  auto family = std::make_unique<Family>(static_cast<int16_t>(families.count() + 1));
  const bool placed = spouse.IsMale() ? SetHusband(spouse, *family, prompts_)
                                      : SetWife(spouse, *family, prompts_);
  if (!placed) return nullptr;
  Family& added = *family;
  families.Append(std::move(family));
  return &added;
}

void FamilyEditDialog::AddDroppedChild(Person& individual, Person& child) {
  for (int i = 1; i <= individual.marriageCount(); ++i) {
    const Family* family = LiveFamily(individual.Marriage(i));
    if (family && family->ChildPosition(child.number()) != 0) return;
  }
  if (child.parentFamily() != 0) {
    prompts_.ShowMessage(msg::kAlreadyHasParents, true);
    return;
  }
  if (individual.marriageCount() == 0) {
    if (Family* family = NewFamilyWith(individual)) AddChild(child, *family);
    return;
  }
  if (individual.marriageCount() == 1) {
    if (Family* family = LiveFamily(individual.Marriage(1))) AddChild(child, *family);
    return;
  }
  for (int i = 1; i <= individual.marriageCount(); ++i) {
    Family* family = LiveFamily(individual.Marriage(i));
    if (family && prompts_.UseMarriage(*family)) {
      AddChild(child, *family);
      return;
    }
  }
}

void FamilyEditDialog::SetDroppedParent(Person& individual, Person& parent, bool asFather) {
  if (adoptive_) {
    SetPersonField(individual, asFather ? field::kAdoptiveFather : field::kAdoptiveMother, parent.number());
    return;
  }
  if (Family* parents = LiveFamily(individual.parentFamily())) {
    // A parent already there stays: a parent is replaced by taking the old one out first.
    if (asFather && parents->husband() == 0) SetHusband(parent, *parents, prompts_);
    if (!asFather && parents->wife() == 0) SetWife(parent, *parents, prompts_);
    return;
  }
  const int chosen = parent.marriageCount() > 0 ? RunSelectSpouse(this, app_, parent) : kNoneOfTheListed;
  Family* family = chosen == kNoneOfTheListed ? NewFamilyWith(parent) : LiveFamily(parent.Marriage(chosen));
  // Adding the individual as a child makes that family the individual's parent family.
  if (family) AddChild(individual, *family);
}

void FamilyEditDialog::RemoveDroppedLink(Person& individual, Person& dragged) {
  Database& db = app_.db();
  const bool fromParentField = dragSource_ == kFather || dragSource_ == kMother;
  if (fromParentField && adoptive_) {
    SetPersonField(individual, dragSource_ == kFather ? field::kAdoptiveFather : field::kAdoptiveMother, 0);
  } else if (fromParentField) {
    for (const int16_t number : dragged.Marriages())
      if (Family* family = LiveFamily(number)) RemoveFromFamily(db, individual.number(), *family);
    individual.SetParentFamily(0);
  }
  for (const int16_t number : individual.Marriages())
    if (Family* family = LiveFamily(number)) RemoveFromFamily(db, dragged.number(), *family);
}

}  // namespace talvikko
