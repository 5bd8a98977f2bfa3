/*
 * Trims spaces, not tabs, and has from_chars parse the rest.
 */
#include "trees/GenerationCount.h"

#include <charconv>

namespace talvikko {

std::optional<uint16_t> GenerationCount(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  text.remove_suffix(text.size() - text.find_last_not_of(' ') - 1);
  uint16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so "12a" leaves end short of the text's; 70000 sets
  // error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace talvikko
