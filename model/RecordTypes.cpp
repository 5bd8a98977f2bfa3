/*
 * Registers the readers for persons, families and their two lists. The list readers fetch their
 * entries through the same StreamTypes, so the record types must be registered before a list is
 * read.
 */
#include "model/ObjectStream.h"
#include "model/RecordList.h"

namespace talvikko {

void RegisterRecordTypes(StreamTypes& types) {
  types.Register(Person::kTypeId,
                 [](ObjectReader& in, const StreamTypes&) -> std::unique_ptr<Streamable> { return Person::Read(in); });
  types.Register(Family::kTypeId,
                 [](ObjectReader& in, const StreamTypes&) -> std::unique_ptr<Streamable> { return Family::Read(in); });
  types.Register(type_id::kPersonList, &PersonList::Read);
  types.Register(type_id::kFamilyList, &FamilyList::Read);
}

}  // namespace talvikko
