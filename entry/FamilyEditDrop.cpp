// The drop rules of the family relations dialog: which drops are allowed, and the links each
// one makes or undoes through the model's operations, asking with the marriage dialogs where
// a person has several marriages.

#include <QScopedValueRollback>
#include <memory>

#include "entry/FamilyEditDialog.h"
#include "entry/MarriageDialogs.h"
#include "model/Changes.h"
#include "model/Kinship.h"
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
  if (!dragActive_ || !dragged) return;
  EndDrag();
  const Person* individual = Individual();
  if (dragged == individual || target == dragSource_) return;
  // Persons come from the person list and go back to it; only the individual field takes
  // them from anywhere.
  if (dragSource_ != kPersons && target != kPersons && target != kIndividual) return;
  if (target != kIndividual && !individual) return;
  {
    // What a drop changes is told once, when it is complete.
    const QScopedValueRollback changing(changing_, true);
    const ChangeBatch batch(app_.db().observers);
    ApplyDrop(target, *dragged);
  }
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
  Database& db = app_.db();
  if (db.families.count() >= kMaxEntries) {
    prompts_.Beep();
    return nullptr;
  }
  // The family enters the list only once the spouse is in it, so a refused spouse leaves none.
  auto family = db.families.NextRecord();
  const bool placed = spouse.IsMale() ? SetHusband(spouse, *family, prompts_) : SetWife(spouse, *family, prompts_);
  return placed ? AppendFamily(db, std::move(family)) : nullptr;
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
  if (RefusedAsLoop(IsAncestorOf(app_.db(), child.number(), individual.number()))) return;
  if (individual.marriageCount() == 0) {
    if (Family* family = NewFamilyWith(individual)) AddChild(app_.db(), child, *family);
    return;
  }
  if (individual.marriageCount() == 1) {
    if (Family* family = LiveFamily(individual.Marriage(1))) AddDroppedChildTo(child, *family);
    return;
  }
  for (int i = 1; i <= individual.marriageCount(); ++i) {
    Family* family = LiveFamily(individual.Marriage(i));
    if (family && prompts_.UseMarriage(*family)) {
      AddDroppedChildTo(child, *family);
      return;
    }
  }
}

void FamilyEditDialog::AddDroppedChildTo(Person& child, Family& family) {
  if (!RefusedAsLoop(ChildLinkMakesLoop(app_.db(), child.number(), family))) AddChild(app_.db(), child, family);
}

bool FamilyEditDialog::RefusedAsLoop(bool loop) {
  if (loop) prompts_.ShowMessage(msg::kLinkMakesOwnAncestor, true);
  return loop;
}

void FamilyEditDialog::SetDroppedParent(Person& individual, Person& parent, bool asFather) {
  Database& db = app_.db();
  // A parent who descends from the individual would make the individual his own ancestor.
  if (RefusedAsLoop(IsAncestorOf(db, individual.number(), parent.number()))) return;
  if (adoptive_) {
    SetPersonField(db, individual, asFather ? field::kAdoptiveFather : field::kAdoptiveMother, parent.number());
    return;
  }
  if (Family* parents = LiveFamily(individual.parentFamily())) {
    // A parent already there stays: a parent is replaced by taking the old one out first.
    const bool empty = asFather ? parents->husband() == 0 : parents->wife() == 0;
    if (!empty || RefusedAsLoop(ParentLinkMakesLoop(db, parent.number(), *parents))) return;
    if (asFather) SetHusband(db, parent, *parents, prompts_);
    if (!asFather) SetWife(db, parent, *parents, prompts_);
    return;
  }
  const int chosen = parent.marriageCount() > 0 ? RunSelectSpouse(this, app_, parent) : kNoneOfTheListed;
  Family* family = chosen == kNoneOfTheListed ? NewFamilyWith(parent) : LiveFamily(parent.Marriage(chosen));
  // Adding the individual as a child makes that family the individual's parent family.
  if (family) AddDroppedChildTo(individual, *family);
}

void FamilyEditDialog::RemoveDroppedLink(Person& individual, Person& dragged) {
  Database& db = app_.db();
  const bool fromParentField = dragSource_ == kFather || dragSource_ == kMother;
  if (fromParentField && adoptive_) {
    SetPersonField(db, individual, dragSource_ == kFather ? field::kAdoptiveFather : field::kAdoptiveMother, 0);
  } else if (fromParentField) {
    for (const int16_t number : dragged.Marriages())
      if (Family* family = LiveFamily(number)) RemoveFromFamily(db, individual.number(), *family);
    SetPersonField(db, individual, field::kParentFamily, 0);
  }
  for (const int16_t number : individual.Marriages())
    if (Family* family = LiveFamily(number)) RemoveFromFamily(db, dragged.number(), *family);
}

}  // namespace talvikko
