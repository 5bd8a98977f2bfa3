/*
 * Writes the two collections as one object stream and reads them back. Persons come before
 * families in both directions, and the two orders must stay the same.
 */
#include "model/DatabaseFile.h"

namespace talvikko {

namespace {

void WriteBoth(ObjectWriter& out, const PersonList& persons, const FamilyList& families) {
  WriteObject(out, &persons);
  WriteObject(out, &families);
}

}  // namespace

std::vector<uint8_t> DatabaseFileBytes(const PersonList& persons, const FamilyList& families) {
  ObjectWriter out;
  WriteBoth(out, persons, families);
  return out.Take();
}

bool WriteDatabaseFile(const PersonList& persons, const FamilyList& families, const ObjectWriter::Sink& put) {
  ObjectWriter out(put);
  WriteBoth(out, persons, families);
  return out.Finish();
}

std::optional<DatabaseContents> ReadDatabaseFile(std::span<const uint8_t> bytes, const StreamTypes& types) {
  ObjectReader in(bytes);
  auto persons = types.ReadObjectOf<PersonList>(in, type_id::kPersonList);
  auto families = types.ReadObjectOf<FamilyList>(in, type_id::kFamilyList);
  // This must come before the dereferences below. Bytes left over after the families also make the
  // whole file refused.
  if (in.failed() || !in.AtEnd()) return std::nullopt;
  return DatabaseContents{std::move(*persons), std::move(*families)};
}

}  // namespace talvikko
