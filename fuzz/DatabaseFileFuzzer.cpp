// Arbitrary bytes as a database file: the reader must refuse them or read them without
// reading out of bounds, and whatever it accepts must write and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "RegisteredTypes.h"
#include "model/DatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace talvikko;
  const auto contents = ReadDatabaseFile(std::span(data, size), fuzz::RegisteredTypes());
  if (!contents) return 0;
  const auto written = DatabaseFileBytes(contents->persons, contents->families);
  const auto again = ReadDatabaseFile(written, fuzz::RegisteredTypes());
  if (!again || DatabaseFileBytes(again->persons, again->families) != written) __builtin_trap();
  return 0;
}
