#pragma once
// The starters of the person printouts: the printout selection's OK, which collects the
// persons (one, the ancestors or the descendants of the chosen person, all persons, or the
// blank person ten times), sorts them and fills the print context; and the person data
// dialog's printout of the person it shows.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "dates/DateRules.h"
#include "printouts/PrintoutsState.h"

namespace talvikko {

class Person;

// The persons of a printout in print order: by sort order (equal keys keep the order that
// inserting them one by one gives), or in the order collected when the sort order is 0.
// Placeholders and persons without a name are left out; an ancestor reached along two lines
// is listed twice. For the ten blank worksheets: the blank person ten times.
std::unique_ptr<PersonPrintList> BuildPersonPrintList(Database& db, int16_t printoutType, int16_t includeMode,
                                                      int16_t sortOrder, Person* chosen, int dateFormat,
                                                      const DateRules& rules);

// What the printout selection's controls say when OK is pressed. A mode of a group whose
// radios are all grayed is none: the context keeps what it had.
struct SelectionChoice {
  std::array<bool, kDataFlagCount> dataFlags{};
  std::array<bool, kHeaderFlagCount> headerFlags{};
  std::optional<int16_t> printoutType;
  std::optional<int16_t> includeMode;
  std::optional<int16_t> sortOrder;
  Person* picked = nullptr;  // the person of the picker, none when no person is selected
};

// The selection's OK: the flags and modes go into the context; then, when a person is chosen,
// or all persons are wanted, or the printout is the ten blank worksheets, the print list is
// built and true returned (the printout window is to open). False leaves the print list.
bool StartSelectedPrintout(PrintoutsState& printouts, Database& db, const SelectionChoice& choice, int dateFormat,
                           const DateRules& rules);

// The person data dialog's "Print...": all data of the shown person; flags and sort order stay.
void StartPersonSheet(PrintoutsState& printouts, const Database& db, const Person& shown);

}  // namespace talvikko
