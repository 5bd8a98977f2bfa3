#pragma once
// The number in the tree setup's "Max. generations :" field, read as a dialog reads an
// unsigned number from a field: spaces around it allowed, nothing but decimal digits, at most
// 65535. Anything else is no number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvikko {

std::optional<uint16_t> GenerationCount(std::string_view text);

}  // namespace talvikko
