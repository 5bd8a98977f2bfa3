// Arbitrary bytes as the Settings record of a profile file: the reader must read them without
// reading out of bounds, and whatever it accepts must write and read back to the same bytes.
// The target puts the type id 1002 before the fuzzer's bytes, so that every input reaches the
// record itself (a foreign type id is refused before any field is read).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "RegisteredTypes.h"
#include "model/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace talvikko;
  std::vector<uint8_t> file = {type_id::kSettings & 0xFF, type_id::kSettings >> 8};
  file.insert(file.end(), data, data + size);
  const auto settings = ReadProfile(file, fuzz::RegisteredTypes());
  if (!settings) __builtin_trap();  // any record after its type id is read
  const auto written = ProfileBytes(*settings);
  const auto again = ReadProfile(written, fuzz::RegisteredTypes());
  if (!again || ProfileBytes(*again) != written) __builtin_trap();
  return 0;
}
