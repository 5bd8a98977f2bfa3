#pragma once
// The profile file "sukuprof.dat": an object stream holding the one Settings record, read
// when the main window is set up and written by the save question.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "model/ObjectStream.h"
#include "model/Settings.h"

namespace talvikko {

// Given without a directory: the profile lives in the current directory.
inline constexpr const char* kProfileFileName = "sukuprof.dat";

enum class ProfileStatus {
  kMissing,  // no file, or one that cannot be opened: not an error
  kRead,
  kDamaged,  // the caller tells the user (msg::kDamagedProfile)
};

struct LoadedProfile {
  Settings settings;  // installation values unless the file was read
  ProfileStatus status = ProfileStatus::kMissing;
};

// 1002 and the 329 bytes of the record.
std::vector<uint8_t> ProfileBytes(const Settings& settings);
// None when the first word is not 1002. A shorter record keeps the installation values for
// the rest; bytes after the record are not read.
std::optional<Settings> ReadProfile(std::span<const uint8_t> bytes, const StreamTypes& types);

LoadedProfile LoadProfile(const std::filesystem::path& path, const StreamTypes& types);
// Written the way the database is, so a failure never leaves a cut profile. Errors are not
// reported: a profile that cannot be written only loses the preferences of this run.
void SaveProfile(const Settings& settings, const std::filesystem::path& path);

}  // namespace talvikko
