// Arbitrary bytes as a GEDCOM file: the import must read them without reading out of bounds
// or overflowing a record's limits, and what it accepts must export and import again with
// every live record and no more, and with every line of the export used.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"

namespace {

using namespace talvikko;

int LiveRecords(const auto& list) {
  int live = 0;
  for (const auto& record : list) live += record->IsPlaceholder() ? 0 : 1;
  return live;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckRecords(const ImportResult& r) {
  int position = 0;
  for (const auto& p : r.persons) {
    ++position;
    Check(p->number() == 0 || p->number() == position);
    Check(p->marriageCount() >= 0 && p->marriageCount() <= kMaxMarriages);
    Check(p->parentFamily() >= 0 && p->parentFamily() <= r.families.count());
    for (int i = 1; i <= p->marriageCount(); ++i) Check(p->Marriage(i) >= 1 && p->Marriage(i) <= r.families.count());
  }
  position = 0;
  for (const auto& f : r.families) {
    ++position;
    Check(f->number() == 0 || f->number() == position);
    Check(f->childCount() >= 0 && f->childCount() <= kMaxChildren);
    Check(f->husband() >= 0 && f->husband() <= r.persons.count());
    Check(f->wife() >= 0 && f->wife() <= r.persons.count());
    for (int i = 1; i <= f->childCount(); ++i) Check(f->Child(i) >= 1 && f->Child(i) <= r.persons.count());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The first byte chooses the free fields' GEDCOM meanings, so that their lines are used too.
  Settings settings;
  if (size > 0) {
    settings.freeFieldTags = {static_cast<int16_t>(data[0] % 8), static_cast<int16_t>((data[0] >> 3) % 8),
                              static_cast<int16_t>(data[0] >> 6)};
  }
  ImportResult r = ImportGedcom(std::span(data, size), settings);
  if (r.refused()) {
    Check(r.persons.count() == 0 && r.families.count() == 0);
    return 0;
  }
  Check(r.persons.count() == r.personCount && r.families.count() == r.familyCount);
  CheckRecords(r);

  const int livePersons = LiveRecords(r.persons);
  const int liveFamilies = LiveRecords(r.families);
  Database db;
  Check(AdoptImport(db, std::move(r), "fuzz.ged"));
  const std::string exported = ExportGedcom(db, settings, "1 Jan 2000", "fuzz.ged");
  const ImportResult again = ImportGedcom(std::span(reinterpret_cast<const uint8_t*>(exported.data()), exported.size()), settings);
  Check(again.personCount == livePersons && again.familyCount == liveFamilies);
  Check(again.unknownCount() == 0);
  CheckRecords(again);
  return 0;
}
