#include "model/DatabaseFile.h"

namespace talvikko {

std::vector<uint8_t> DatabaseFileBytes(const PersonList& persons, const FamilyList& families) {
  ObjectWriter out;
  WriteObject(out, &persons);
  WriteObject(out, &families);
  return out.Take();
}

std::optional<DatabaseContents> ReadDatabaseFile(std::span<const uint8_t> bytes, const StreamTypes& types) {
  ObjectReader in(bytes);
  auto persons = types.ReadObjectOf<PersonList>(in, type_id::kPersonList);
  auto families = types.ReadObjectOf<FamilyList>(in, type_id::kFamilyList);
  if (in.failed() || !in.AtEnd()) return std::nullopt;
  return DatabaseContents{std::move(*persons), std::move(*families)};
}

}  // namespace talvikko
