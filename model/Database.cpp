#include "model/Database.h"

namespace talvikko {
namespace {

template <class List>
auto* ByNumber(List& list, int number) {
  return (number >= 1 && number <= list.count()) ? &list.At(static_cast<std::size_t>(number - 1)) : nullptr;
}

}  // namespace

Person* PersonByNumber(Database& db, int number) { return ByNumber(db.persons, number); }
const Person* PersonByNumber(const Database& db, int number) { return ByNumber(db.persons, number); }
Family* FamilyByNumber(Database& db, int number) { return ByNumber(db.families, number); }
const Family* FamilyByNumber(const Database& db, int number) { return ByNumber(db.families, number); }

}  // namespace talvikko
