#pragma once
// Small GEDCOM texts for the tests: lines joined with CR LF, runs of record lines, imported
// with given settings after a header line, and exported files split back into their lines;
// records appended to a database under the next number, and a file's text handed out in chunks.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "gedcom/GedcomImport.h"
#include "model/Database.h"
#include "model/Settings.h"
#include "tests/support/Records.h"

namespace talvikko::test {

// The lines, each ended by CR LF: a braced list of texts or any container of them.
template <class Lines = std::initializer_list<std::string_view>>
std::string Ged(const Lines& lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// `count` level-0 lines with the tag, their cross-references @X1@, @X2@, ...
inline std::string Records(std::string_view tag, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text.append("0 @X").append(std::to_string(i)).append("@ ").append(tag).append("\r\n");
  return text;
}

inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The lines imported as a file, after a header line of their own unless they begin with one.
inline ImportResult Import(std::string_view text, const Settings& settings = Settings()) {
  if (text.starts_with("0 HEAD")) return ImportGedcom(BytesOf(text), settings);
  const std::string file = "0 HEAD\r\n" + std::string(text);
  return ImportGedcom(BytesOf(file), settings);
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

// A reader for ReadGedcomText that hands out the chunks in turn, then the end (0) or a read
// error (-1).
inline auto Chunks(std::vector<std::string> chunks, ssize_t last) {
  return [chunks = std::move(chunks), last, next = std::size_t{0}](std::span<uint8_t> buffer) mutable -> ssize_t {
    if (next == chunks.size()) return last;
    const std::string& chunk = chunks[next++];
    std::memcpy(buffer.data(), chunk.data(), chunk.size());
    return static_cast<ssize_t>(chunk.size());
  };
}

}  // namespace talvikko::test
