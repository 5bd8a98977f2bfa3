/*
 * Makes and undoes the links between persons and families, writing the family's side and the
 * person's side together. Linking two spouses first tries the families either of them already has,
 * then appends a new one, and both ways end in the same spouse setter, which checks sex and the
 * marriage limit. Deleting a person goes through the removal from a family, once for the parent
 * family and once for each marriage. That removal also decides whether the family survives, so a
 * family reference must not be used after it returns true.
 */
#include "model/Links.h"

#include <memory>
#include <optional>

#include "model/ListMove.h"

namespace talvikko {
namespace {

bool HasMarriage(const Person& person, int16_t family) {
  for (int i = 1; i <= person.marriageCount(); ++i)
    if (person.Marriage(i) == family) return true;
  return false;
}

bool SetSpouse(Person& person, Family& family, bool asHusband, UserPrompts& prompts) {
  // Both refusals come before the first write, so a refused person leaves family and person as
  // they were.
  if (person.IsMale() != asHusband) {
    prompts.ShowMessage(msg::kWrongSex, true);
    return false;
  }
  // A full list is no obstacle when it already holds this family, since AddMarriage then adds
  // nothing.
  if (person.marriageCount() >= kMaxMarriages && !HasMarriage(person, family.number())) {
    prompts.ShowMessage(msg::kSixMarriages, true);
    return false;
  }
  if (asHusband)
    family.SetHusbandNumber(person.number());
  else
    family.SetWifeNumber(person.number());
  AddMarriage(person, family.number());
  return true;
}

// A link of a child to its family is cleared only where it really names that family.
void ClearParentFamily(Database& db, int16_t child, int16_t family) {
  Person* person = PersonByNumber(db, child);
  if (person && person->parentFamily() == family) person->SetParentFamily(0);
}

void DropSpouse(Database& db, int16_t spouse, int16_t family) {
  if (Person* person = PersonByNumber(db, spouse)) DropMarriage(*person, family);
}

void RemoveChildAt(Family& family, int position) {
  // The later children close the gap: 4, 7, 9 without position 2 becomes 4, 9. The last place is
  // cleared separately because nothing follows it to be copied down.
  for (int i = position; i < kMaxChildren; ++i) family.SetChild(i, family.Child(i + 1));
  family.SetChild(kMaxChildren, 0);
  family.SetChildCount(static_cast<int16_t>(family.childCount() - 1));
}

// Offers the families of `member` in which `joining` would take the empty place, one by one;
// the first the user takes receives `joining`. None when no family is taken, else whether
// `joining` could be put in.
std::optional<bool> JoinExistingFamily(Database& db, const Person& member, Person& joining,
                                       UserPrompts& prompts) {
  // Tested before any question, so the user is not offered a family that would then be refused.
  if (joining.marriageCount() >= kMaxMarriages) return std::nullopt;
  for (int i = 1; i <= member.marriageCount(); ++i) {
    Family* family = LiveFamilyByNumber(db, member.Marriage(i));
    if (family == nullptr) continue;
    const int16_t place = joining.IsMale() ? family->husband() : family->wife();
    if (place == 0 && prompts.UseMarriage(*family)) {
      const bool joined = SetSpouse(joining, *family, joining.IsMale(), prompts);
      if (joined) db.MarkChanged();
      // Even false is an answer here: it ends LinkSpouses, while nullopt lets it go on to the next
      // possibility.
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

bool SetHusband(Person& person, Family& family, UserPrompts& prompts) {
  return SetSpouse(person, family, true, prompts);
}

bool SetWife(Person& person, Family& family, UserPrompts& prompts) {
  return SetSpouse(person, family, false, prompts);
}

bool AddChild(Person& person, Family& family) {
  // The parent family is written only after the append has succeeded, so a full family leaves the
  // person's link alone.
  if (family.ChildPosition(person.number()) != 0 || !family.AppendChild(person.number())) return false;
  person.SetParentFamily(family.number());
  return true;
}

void MoveChild(Database& db, Family& family, int position, int direction) {
  if (const auto other = MovePartner(position, direction, family.childCount())) {
    const int16_t moved = family.Child(position);
    family.SetChild(position, family.Child(*other));
    family.SetChild(*other, moved);
  }
  db.MarkChanged();
}

bool RemoveFromFamily(Database& db, int personNumber, Family& family) {
  const auto a = static_cast<int16_t>(personNumber);
  const int16_t number = family.number();
  if (family.husband() != a && family.wife() != a && family.ChildPosition(a) == 0) return false;
  db.MarkChanged();
  // The three roles are tested independently, so a person entered in more than one of them is
  // taken out of each.
  if (family.husband() == a) {
    DropSpouse(db, a, number);
    family.SetHusbandNumber(0);
  }
  if (family.wife() == a) {
    DropSpouse(db, a, number);
    family.SetWifeNumber(0);
  }
  if (const int position = family.ChildPosition(a)) {
    ClearParentFamily(db, a, number);
    RemoveChildAt(family, position);
  }

  const bool hasSpouse = family.husband() != 0 || family.wife() != 0;
  const bool bothSpouses = family.husband() != 0 && family.wife() != 0;
  // Two spouses, or one spouse with a child, keep the family. A wife with two children stays after
  // her husband is removed; a wife alone, or children alone, do not.
  if (hasSpouse && (family.childCount() > 0 || bothSpouses)) return false;

  for (int i = 1; i <= family.childCount(); ++i) ClearParentFamily(db, family.Child(i), number);
  DropSpouse(db, family.husband(), number);
  DropSpouse(db, family.wife(), number);
  // Only the object the list really holds at this number is replaced; the links above are cleared
  // first because this destroys the family.
  if (FamilyByNumber(db, number) == &family) db.families.ReplaceWithPlaceholder(number);
  return true;
}

bool LinkSpouses(Database& db, Person& first, Person& second, UserPrompts& prompts) {
  if (first.IsMale() == second.IsMale()) return false;
  for (int i = 1; i <= first.marriageCount(); ++i) {
    const Family* family = FamilyByNumber(db, first.Marriage(i));
    if (family && (family->husband() == second.number() || family->wife() == second.number())) {
      prompts.ShowMessage(msg::kAlreadyMarried, true);
      return false;
    }
  }

  // These come before the limit check below on purpose: a person with six marriages can still take
  // a spouse into one of those six, as that adds nothing to his own list.
  if (const auto joined = JoinExistingFamily(db, first, second, prompts)) return *joined;
  if (const auto joined = JoinExistingFamily(db, second, first, prompts)) return *joined;

  // Checked before appending, so a refusal leaves no empty family in the list.
  if (first.marriageCount() >= kMaxMarriages || second.marriageCount() >= kMaxMarriages) {
    prompts.ShowMessage(msg::kSixMarriages, true);
    return false;
  }
  Family* family = db.families.AppendNew();
  if (!family) {
    prompts.Beep();
    return false;
  }
  db.MarkChanged();
  Person& husband = first.IsMale() ? first : second;
  Person& wife = first.IsMale() ? second : first;
  return SetHusband(husband, *family, prompts) && SetWife(wife, *family, prompts);
}

void DeletePerson(Database& db, Person& person, bool inList) {
  const int16_t a = person.number();
  if (Family* parents = FamilyByNumber(db, person.parentFamily())) RemoveFromFamily(db, a, *parents);
  // Marriages() gives a copy, which matters because each removal shifts the person's own list.
  // Walking the live list 4, 6 would drop 4, move 6 to the first position and then miss it.
  for (const int16_t number : person.Marriages())
    if (Family* family = FamilyByNumber(db, number)) RemoveFromFamily(db, a, *family);

  if (inList && PersonByNumber(db, a) == &person) db.persons.ReplaceWithPlaceholder(a);
  db.MarkChanged();
}

}  // namespace talvikko
