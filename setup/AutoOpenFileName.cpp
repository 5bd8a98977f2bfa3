/*
 * Splits a typed name into stem and extension, shortens only the stem when both together exceed
 * the limit, and joins them again.
 */
#include "setup/AutoOpenFileName.h"

#include "model/Settings.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

constexpr std::string_view kExtension = ".gen";
constexpr std::size_t kMaxLength = Settings::kAutoOpenFileSize - 1;

bool EndsInExtension(std::string_view name) {
  return name.size() > kExtension.size() && AsciiSameWord(name.substr(name.size() - kExtension.size()), kExtension);
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string AutoOpenFileName(std::string_view typed) {
  std::string_view stem = typed;
  std::string_view extension = kExtension;
  if (EndsInExtension(typed)) {
    stem = typed.substr(0, typed.size() - kExtension.size());
    extension = typed.substr(stem.size());
  }
  if (stem.size() + extension.size() > kMaxLength) {
    // With a limit of 40 and a four-byte extension, keep starts at 36. stem[keep] is the first
    // byte dropped; while it continues a character, the cut moves back to that character's start.
    std::size_t keep = kMaxLength - extension.size();
    while (keep > 0 && IsContinuationByte(stem[keep])) --keep;
    stem = stem.substr(0, keep);
  }
  return std::string(stem).append(extension);
}

}  // namespace talvikko
