#pragma once
// A font description laid out as the LOGFONT record of the original window system.
// It is stored in the profile file (50 bytes) and turned into real fonts by the platform.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace talvikko {

struct LogFont {
  static constexpr std::size_t kStreamSize = 50;
  static constexpr std::size_t kFaceSize = 32;

  int16_t height = 0;       // negative: character height in pixels; positive: cell height
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  int16_t weight = 400;     // 400 normal, 700 bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, kFaceSize> faceName{};  // zero-terminated; bytes after the zero kept as read

  // The face name up to its terminating zero.
  std::string_view Face() const;
  // Sets the face name (at most 31 characters) and clears the rest of the field.
  void SetFace(std::string_view face);

  // The 50 bytes of the record, little-endian, and the record from them.
  std::array<uint8_t, kStreamSize> ToBytes() const;
  static LogFont FromBytes(std::span<const uint8_t, kStreamSize> bytes);

  // A font of the given height, weight and face with every other field 0.
  static LogFont Make(int16_t height, int16_t weight, std::string_view face);

  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A copy of the font for a picture drawn at this scale: the height multiplied and truncated,
// but a character height of at least one pixel (-1) when that leaves 0 or more.
LogFont ScaledFont(LogFont font, double scale);

}  // namespace talvikko
