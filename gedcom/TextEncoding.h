#pragma once
// How the bytes of a GEDCOM file are read as text, decided from the bytes before anything
// else: a UTF-8 byte-order mark, a UTF-16 mark (FF FE or FE FF), or without a mark the first
// "0" of the file written as 30 00 (UTF-16 little-endian) or 00 30 (big-endian); otherwise
// bytes of eight bits, whose character set the header's CHAR line names. UTF-16 is decoded
// into UTF-8, a final odd byte ignored and an unpaired surrogate made U+FFFD, so the import
// reads every file as eight-bit lines. UTF-32, which this program cannot read, is told apart
// so that it can be refused with its own message.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gedcom/CharacterSet.h"

namespace talvikko {

enum class Encoding { kBytes, kUtf8WithMark, kUtf16LittleEndian, kUtf16BigEndian, kUtf32 };

Encoding DetectEncoding(std::span<const uint8_t> bytes);

class DecodedText {
 public:
  explicit DecodedText(std::span<const uint8_t> bytes);
  DecodedText(const DecodedText&) = delete;
  DecodedText& operator=(const DecodedText&) = delete;

  Encoding encoding() const { return encoding_; }
  // The text in eight-bit bytes, without its byte-order mark; empty for UTF-32.
  std::string_view text() const { return decoded_.empty() ? bytes_ : std::string_view(decoded_); }
  // The character set the bytes themselves show (a mark, UTF-16), which no CHAR line changes;
  // none when the header names it.
  std::optional<CharacterSet> setOfTheBytes() const;

 private:
  Encoding encoding_;
  std::string_view bytes_;
  std::string decoded_;
};

// UTF-16 code units (two bytes each, in the given order) as UTF-8.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool bigEndian);

}  // namespace talvikko
