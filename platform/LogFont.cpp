/*
 * Moves a font description between its fields and the 50-byte record, and builds or scales one.
 * The record holds five 16-bit words at bytes 0 to 9, eight single bytes at 10 to 17 and the face
 * at 18 to 49. ToBytes and FromBytes must keep the same order, or stored fonts are misread.
 */
#include "platform/LogFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace talvikko {

// With no zero in the field, all 32 characters are the name.
std::string_view LogFont::Face() const {
  const auto end = std::find(faceName.begin(), faceName.end(), '\0');
  return {faceName.data(), static_cast<std::size_t>(end - faceName.begin())};
}

void LogFont::SetFace(std::string_view face) {
  faceName.fill('\0');
  // Leaves room for the terminating zero: a 40-character name is cut to 31.
  const std::size_t n = std::min(face.size(), kFaceSize - 1);
  std::memcpy(faceName.data(), face.data(), n);
}

std::array<uint8_t, LogFont::kStreamSize> LogFont::ToBytes() const {
  std::array<uint8_t, kStreamSize> b{};
  const int16_t words[] = {height, width, escapement, orientation, weight};
  for (int i = 0; i < 5; ++i) {
    // As unsigned, -13 is 0xFFF3 and is stored as F3 FF.
    const auto w = static_cast<uint16_t>(words[i]);
    b[2 * i] = static_cast<uint8_t>(w & 0xFF);
    b[2 * i + 1] = static_cast<uint8_t>(w >> 8);
  }
  const uint8_t bytes[] = {italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality,
                           pitchAndFamily};
  std::memcpy(&b[10], bytes, 8);
  std::memcpy(&b[18], faceName.data(), kFaceSize);
  return b;
}

LogFont LogFont::FromBytes(std::span<const uint8_t, kStreamSize> b) {
  LogFont f;
  auto word = [&](int i) { return static_cast<int16_t>(b[2 * i] | (b[2 * i + 1] << 8)); };
  f.height = word(0);
  f.width = word(1);
  f.escapement = word(2);
  f.orientation = word(3);
  f.weight = word(4);
  f.italic = b[10];
  f.underline = b[11];
  f.strikeOut = b[12];
  f.charSet = b[13];
  f.outPrecision = b[14];
  f.clipPrecision = b[15];
  f.quality = b[16];
  f.pitchAndFamily = b[17];
  // Copied whole rather than through SetFace, which would clear the bytes after the zero.
  std::memcpy(f.faceName.data(), &b[18], kFaceSize);
  return f;
}

LogFont LogFont::Make(int16_t height, int16_t weight, std::string_view face) {
  LogFont f;
  f.height = height;
  f.weight = weight;
  f.SetFace(face);
  return f;
}

LogFont ScaledFont(LogFont font, double scale) {
  const double height = std::trunc(font.height * scale);
  // Scaled by 0.5, -13 gives -6, while -1 truncates to zero and becomes -1.
  font.height = static_cast<int16_t>(height >= 0 ? -1 : std::max(height, -32768.0));
  return font;
}

}  // namespace talvikko
