/*
 * Merges the user's choice into the print context and builds the print list from the result.
 * StartSelectedPrintout fills the context first, because BuildPersonPrintList is called with the
 * merged values; that one collects the persons, sorts them unless the order is kSortNone, and
 * stores their numbers. SetPrintList then hands the list to the PrintoutsState. StartPersonSheet
 * goes a shorter way, with a list of one person.
 */
#include "printouts/PrintoutStart.h"

#include <vector>

#include "model/Kinship.h"
#include "model/SortedPersonList.h"

namespace talvikko {
namespace {

constexpr int kBlankWorksheets = 10;

// Types whose persons come in the order they were collected.
bool Unsorted(int16_t printoutType) {
  return printoutType == printout_type::kPersonIndex || printoutType == printout_type::kDescendantSheet ||
         printoutType == printout_type::kBlankWorksheets;
}

// The pointers are borrowed from the database and serve just for the build, since the print list
// takes numbers. A null chosen person, or a mode not named here, gives an empty result.
std::vector<Person*> Collect(Database& db, int16_t includeMode, Person* chosen) {
  std::vector<Person*> persons;
  persons.reserve(100);
  switch (includeMode) {
    case include_mode::kOnePerson:
      if (chosen) persons.push_back(chosen);
      break;
    case include_mode::kAncestors:
      if (chosen) CollectAncestors(persons, *chosen, db);
      break;
    case include_mode::kDescendants:
      if (chosen) CollectDescendants(persons, 0, *chosen, db);
      break;
    case include_mode::kAllPersons:
      for (const auto& person : db.persons) persons.push_back(person.get());
      break;
    default: break;
  }
  return persons;
}

}  // namespace

std::unique_ptr<PersonPrintList> BuildPersonPrintList(Database& db, int16_t printoutType, int16_t includeMode,
                                                      int16_t sortOrder, Person* chosen, int dateFormat,
                                                      const DateRules& rules) {
  auto list = std::make_unique<PersonPrintList>(db);
  // Returns before anything is collected, so include mode, sort order and chosen person play no
  // part for blank worksheets, and chosen may be null.
  if (printoutType == printout_type::kBlankWorksheets) {
    list->AddBlankPerson(kBlankWorksheets);
    return list;
  }
  const std::vector<Person*> persons = Collect(db, includeMode, chosen);
  if (sortOrder != kSortNone) {
    SortedPersonList sorted(sortOrder, dateFormat, rules);
    sorted.Fill(persons);
    for (const PersonEntry& entry : sorted) list->Add(entry.person().number());
  } else {
    for (const Person* person : persons) {
      if (!person->IsPlaceholder() && !person->Name().empty()) list->Add(person->number());
    }
  }
  return list;
}

bool StartSelectedPrintout(PrintoutsState& printouts, Database& db, const SelectionChoice& choice, int dateFormat,
                           const DateRules& rules) {
  PrintContext& c = printouts.context;
  c.dataFlags = choice.dataFlags;
  c.headerFlags = choice.headerFlags;
  if (choice.printoutType) c.printoutType = *choice.printoutType;
  if (choice.includeMode) c.includeMode = *choice.includeMode;
  if (choice.sortOrder) c.sortOrder = *choice.sortOrder;
  // Overrides the user's order and stays in the context: when a later choice has no sort order,
  // kSortNone is what it keeps.
  if (Unsorted(c.printoutType)) c.sortOrder = kSortNone;
  if (choice.picked) c.chosenPerson = choice.picked->number();
  const bool blank = c.printoutType == printout_type::kBlankWorksheets;
  // Flags and modes are already stored when this refuses. A chosenPerson left from an earlier
  // printout does not replace a missing pick.
  if (!choice.picked && c.includeMode != include_mode::kAllPersons && !blank) return false;
  Person* chosen = LivePersonByNumber(db, c.chosenPerson);
  printouts.SetPrintList(BuildPersonPrintList(db, c.printoutType, c.includeMode, c.sortOrder, chosen, dateFormat, rules));
  // Replaces the picked person, so later readers of chosenPerson get the blank person's number.
  if (blank) c.chosenPerson = PersonPrintList::kBlankPersonNumber;
  return true;
}

void StartPersonSheet(PrintoutsState& printouts, const Database& db, const Person& shown) {
  PrintContext& c = printouts.context;
  c.printoutType = printout_type::kPersonSheet;
  c.includeMode = include_mode::kOnePerson;
  c.chosenPerson = shown.number();
  auto list = std::make_unique<PersonPrintList>(db);
  list->Add(shown.number());
  printouts.SetPrintList(std::move(list));
}

}  // namespace talvikko
