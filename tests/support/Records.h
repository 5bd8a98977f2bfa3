#pragma once
// Records a test appends to a database, each numbered by its place in its collection.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/Database.h"

namespace talvikko::test {

inline Person& AppendPerson(Database& db) { return *db.persons.AppendNew(); }

inline Family& AppendFamily(Database& db) { return *db.families.AppendNew(); }

// A person with a name and a sex, as the person dialog would store them.
inline Person& AppendPerson(Database& db, std::string_view name, bool male = true) {
  Person& person = AppendPerson(db);
  person.Slot(kSlotName).Set(name);
  person.SetSex(male ? 1 : 0);
  return person;
}

}  // namespace talvikko::test
