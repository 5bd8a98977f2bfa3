#pragma once
// Small GEDCOM texts for the tests: lines joined with CR LF, imported with given settings,
// and exported files split back into their lines.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/GedcomImport.h"
#include "model/Settings.h"

namespace talvikko::test {

inline std::string Ged(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline ImportResult Import(std::string_view text, const Settings& settings = Settings()) {
  return ImportGedcom(BytesOf(text), settings);
}

// The lines of an exported file; every line must end with CR LF.
inline std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back("<no CR LF> ").append(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline Settings WithFreeFieldTags(int16_t first, int16_t second, int16_t third) {
  Settings settings;
  settings.freeFieldTags = {first, second, third};
  return settings;
}

}  // namespace talvikko::test
