/*
 * Converts the settings to and from an object stream and keeps that stream in a file. LoadProfile
 * starts from a result with installation values and status kMissing, and replaces the settings
 * only after a successful read, so the caller has usable settings in each case.
 */
#include "model/Profile.h"

#include "model/FileBytes.h"

namespace talvikko {

std::vector<uint8_t> ProfileBytes(const Settings& settings) {
  ObjectWriter out;
  WriteObject(out, &settings);
  return out.Take();
}

std::optional<Settings> ReadProfile(std::span<const uint8_t> bytes, const StreamTypes& types) {
  ObjectReader in(bytes);
  // The Settings type must already be registered in types for its reader to be found here.
  auto settings = types.ReadObjectOf<Settings>(in, type_id::kSettings);
  if (!settings) return std::nullopt;
  return std::move(*settings);
}

LoadedProfile LoadProfile(const std::filesystem::path& path, const StreamTypes& types) {
  LoadedProfile loaded;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return loaded;
  if (auto settings = ReadProfile(*bytes, types)) {
    loaded.settings = std::move(*settings);
    loaded.status = ProfileStatus::kRead;
  } else {
    loaded.status = ProfileStatus::kDamaged;
  }
  return loaded;
}

void SaveProfile(const Settings& settings, const std::filesystem::path& path) {
  ReplaceFileBytes(path, ProfileBytes(settings));
}

}  // namespace talvikko
