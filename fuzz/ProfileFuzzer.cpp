// Arbitrary bytes as a profile file: the reader must refuse them or read them without reading
// out of bounds, and whatever it accepts must write and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "RegisteredTypes.h"
#include "model/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace talvikko;
  const auto settings = ReadProfile(std::span(data, size), fuzz::RegisteredTypes());
  if (!settings) return 0;
  const auto written = ProfileBytes(*settings);
  const auto again = ReadProfile(written, fuzz::RegisteredTypes());
  if (!again || ProfileBytes(*again) != written) __builtin_trap();
  return 0;
}
