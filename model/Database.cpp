/*
 * Finds records by number for callers that must be ready for nullptr. The mutable and const forms
 * share two templates, whose `auto*` result follows the constness of the list.
 */
#include "model/Database.h"

namespace talvikko {
namespace {

template <class List>
auto* ByNumber(List& list, int number) {
  // Record 1 stands at index 0, so with 3 records the numbers 1 to 3 are found and 0 and 4 are
  // not. The range is tested first, since 0 would otherwise turn into a huge unsigned index.
  return (number >= 1 && number <= list.count()) ? &list.At(static_cast<std::size_t>(number - 1)) : nullptr;
}

template <class List>
auto* LiveByNumber(List& list, int number) {
  auto* record = ByNumber(list, number);
  return (record && !record->IsPlaceholder()) ? record : nullptr;
}

}  // namespace

Person* PersonByNumber(Database& db, int number) { return ByNumber(db.persons, number); }
const Person* PersonByNumber(const Database& db, int number) { return ByNumber(db.persons, number); }
Family* FamilyByNumber(Database& db, int number) { return ByNumber(db.families, number); }
const Family* FamilyByNumber(const Database& db, int number) { return ByNumber(db.families, number); }

Person* LivePersonByNumber(Database& db, int number) { return LiveByNumber(db.persons, number); }
const Person* LivePersonByNumber(const Database& db, int number) { return LiveByNumber(db.persons, number); }
Family* LiveFamilyByNumber(Database& db, int number) { return LiveByNumber(db.families, number); }
const Family* LiveFamilyByNumber(const Database& db, int number) { return LiveByNumber(db.families, number); }

}  // namespace talvikko
