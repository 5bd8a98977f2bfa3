#pragma once
// Whole files as bytes: the database and profile files are read in one piece (opened for
// reading only) and written in one piece.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace talvikko {

// The contents of a regular file, or none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Writes the bytes to a temporary file beside `path` and renames it over `path` only when it
// is complete, so a failed save never leaves a half-written database. `beforeRename` runs
// just before the rename (the backup is made then). A path that is a symbolic link is replaced
// where the link points, and the new file keeps the permissions of the old one. False on any
// failure, with the temporary file removed.
bool ReplaceFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      void (*beforeRename)(const std::filesystem::path& path));

}  // namespace talvikko
