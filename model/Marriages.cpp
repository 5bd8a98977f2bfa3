/*
 * Keeps a person's marriage positions packed from the front and the marriage count in step with
 * them, with 0 marking a free position.
 */
#include <utility>

#include "model/Links.h"
#include "model/ListMove.h"
#include "model/Person.h"

namespace talvikko {

void AddMarriage(Person& person, int16_t family) {
  int freePosition = 0;
  // Scanning downwards leaves the lowest free position, 3 when 3 to 6 are free, and passes every
  // position for a duplicate before anything is written.
  for (int i = kMaxMarriages; i >= 1; --i) {
    if (person.Marriage(i) == family) return;
    if (person.Marriage(i) == 0) freePosition = i;
  }
  if (freePosition == 0) return;
  person.SetMarriage(freePosition, family);
  person.SetMarriageCount(static_cast<int16_t>(person.marriageCount() + 1));
}

void DropMarriage(Person& person, int16_t family) {
  // Family 0 marks the free positions, which are not marriages to drop.
  if (family == 0) return;
  for (int i = 1; i <= kMaxMarriages;) {
    if (person.Marriage(i) != family) {
      ++i;
      continue;
    }
    // After the shift i stays put, because an unchecked entry has moved there: dropping 5 from 5,
    // 5, 8 leaves 8.
    for (int j = i; j < kMaxMarriages; ++j) person.SetMarriage(j, person.Marriage(j + 1));
    person.SetMarriage(kMaxMarriages, 0);
    if (person.marriageCount() > 0) person.SetMarriageCount(static_cast<int16_t>(person.marriageCount() - 1));
  }
}

void MoveMarriage(Database& db, Person& person, int position, int direction) {
  if (const auto other = MovePartner(position, direction, person.marriageCount())) {
    const int16_t moved = person.Marriage(position);
    person.SetMarriage(position, person.Marriage(*other));
    person.SetMarriage(*other, moved);
  }
  db.MarkChanged();
}

}  // namespace talvikko
