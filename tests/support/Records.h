#pragma once
// Records a test appends to a database, each numbered by its place in its collection.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/Database.h"

namespace talvikko::test {

inline Person& AppendPerson(Database& db) {
  db.persons.Append(std::make_unique<Person>(static_cast<int16_t>(db.persons.count() + 1)));
  return db.persons.At(static_cast<std::size_t>(db.persons.count() - 1));
}

inline Family& AppendFamily(Database& db) {
  db.families.Append(std::make_unique<Family>(static_cast<int16_t>(db.families.count() + 1)));
  return db.families.At(static_cast<std::size_t>(db.families.count() - 1));
}

// A person with a name and a sex, as the person dialog would store them.
inline Person& AppendPerson(Database& db, std::string_view name, bool male = true) {
  Person& person = AppendPerson(db);
  person.Slot(kSlotName).Set(name);
  person.SetSex(male ? 1 : 0);
  return person;
}

}  // namespace talvikko::test
