// Arbitrary bytes as a profile file: the reader must refuse them or read them without reading
// out of bounds, and whatever it accepts must write and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/Profile.h"

namespace {

const talvikko::StreamTypes& Types() {
  static const talvikko::StreamTypes types = [] {
    talvikko::StreamTypes t;
    talvikko::RegisterRecordTypes(t);
    talvikko::RegisterSettingsType(t);
    return t;
  }();
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace talvikko;
  const auto settings = ReadProfile(std::span(data, size), Types());
  if (!settings) return 0;
  const auto written = ProfileBytes(*settings);
  const auto again = ReadProfile(written, Types());
  if (!again || ProfileBytes(*again) != written) __builtin_trap();
  return 0;
}
