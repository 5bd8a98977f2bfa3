#pragma once
// GEDCOM files on disk. Reading keeps what could be read when the file fails part-way, so
// the import can go on with it and say so; writing tells apart a file that cannot be made
// from one that could not be written completely. Either way the file is closed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace talvikko {

struct GedcomText {
  std::vector<uint8_t> bytes;
  bool readToEnd = true;  // false: a read error stopped the reading part-way
};

// Takes chunks from `read` (which fills the buffer and returns the bytes given, 0 at the end,
// a negative number on a read error) up to the end or an error. After an error only the
// complete lines read so far are kept: a line cut off in the middle would bring a cut text.
GedcomText ReadGedcomText(const std::function<ssize_t(std::span<uint8_t>)>& read);

// The file's text; none when it cannot be opened or is no regular file.
std::optional<GedcomText> ReadGedcomFile(const std::filesystem::path& path);

enum class WriteOutcome { kWritten, kCannotCreate, kIncomplete };

// Creates or truncates the file and writes the bytes.
WriteOutcome WriteGedcomFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace talvikko
