/*
 * Decides from the first bytes how a file is encoded and gives its text in eight-bit bytes.
 * DecodedText calls DetectEncoding first, and the answer chooses between a view into the caller's
 * bytes and a UTF-8 copy of UTF-16 input. For eight-bit and marked UTF-8 files nothing is copied,
 * so the caller's bytes must outlive the object.
 */
#include "gedcom/TextEncoding.h"

namespace talvikko {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  if (bytes.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (const uint8_t b : prefix)
    if (bytes[i++] != b) return false;
  return true;
}

// Bytes that may come before a file's first "0" in any of the encodings: zero bytes of the
// wide ones, blanks and line ends.
bool IsLeading(uint8_t b) { return b == 0 || b == ' ' || b == '\r' || b == '\n' || b == '\t'; }

constexpr char32_t kUnpaired = 0xFFFD;

char* PutUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

Encoding DetectEncoding(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return Encoding::kUtf8WithMark;
  // This comes before the UTF-16 tests because FF FE 00 00 also begins with FF FE.
  if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return Encoding::kUtf32;
  if (StartsWith(bytes, {0xFF, 0xFE})) return Encoding::kUtf16LittleEndian;
  if (StartsWith(bytes, {0xFE, 0xFF})) return Encoding::kUtf16BigEndian;
  std::size_t p = 0;
  while (p < bytes.size() && IsLeading(bytes[p])) ++p;
  if (p == bytes.size() || bytes[p] != '0') return Encoding::kBytes;
  // A place past the end reads as FF, so a file that ends right at its "0" is not taken for a wide
  // one.
  const auto at = [&](std::size_t i) { return i < bytes.size() ? bytes[i] : uint8_t{0xFF}; };
  if (p % 2 == 0 && at(p + 1) == 0) {
    return at(p + 2) == 0 && at(p + 3) == 0 ? Encoding::kUtf32 : Encoding::kUtf16LittleEndian;
  }
  // With 00 30 the "0" is at offset 1, which means UTF-16; with 00 00 00 30 it is at offset 3
  // after three zero bytes, which means UTF-32.
  if (p % 2 == 1 && bytes[p - 1] == 0) {
    return p >= 3 && bytes[p - 2] == 0 && bytes[p - 3] == 0 ? Encoding::kUtf32 : Encoding::kUtf16BigEndian;
  }
  return Encoding::kBytes;
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool bigEndian) {
  const std::size_t units = bytes.size() / 2;  // a final odd byte is no character
  // Three bytes per unit are enough: a single unit needs at most three in UTF-8, and a surrogate
  // pair needs four for its two units.
  std::string out(units * 3, '\0');
  char* put = out.data();
  const int high = bigEndian ? 0 : 1;
  const auto unit = [&](std::size_t i) -> char32_t {
    return static_cast<char32_t>(bytes[2 * i + high] << 8 | bytes[2 * i + (1 - high)]);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    if (u < 0x80) {
      *put++ = static_cast<char>(u);
    } else if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      // The ++i uses up the second half of the pair. D83D DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600.
      put = PutUtf8(put, 0x10000 + ((u - 0xD800) << 10) + (unit(++i) - 0xDC00));
    } else {
      put = PutUtf8(put, u >= 0xD800 && u < 0xE000 ? kUnpaired : u);
    }
  }
  out.resize(static_cast<std::size_t>(put - out.data()));
  return out;
}

DecodedText::DecodedText(std::span<const uint8_t> bytes)
    : encoding_(DetectEncoding(bytes)), bytes_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {
  switch (encoding_) {
    case Encoding::kBytes: break;
    case Encoding::kUtf8WithMark: bytes_.remove_prefix(3); break;
    case Encoding::kUtf32: bytes_ = {}; break;
    case Encoding::kUtf16LittleEndian:
    case Encoding::kUtf16BigEndian:
      decoded_ = Utf16ToUtf8(bytes, encoding_ == Encoding::kUtf16BigEndian);
      // A UTF-16 mark is decoded like any other unit and becomes these three bytes.
      if (std::string_view(decoded_).starts_with("\xEF\xBB\xBF")) decoded_.erase(0, 3);
      // text() falls back to bytes_ when decoded_ is empty, as for a file of nothing but a mark,
      // and must not show the raw UTF-16 then.
      bytes_ = {};
      break;
  }
}

std::optional<CharacterSet> DecodedText::setOfTheBytes() const {
  if (encoding_ == Encoding::kBytes) return std::nullopt;
  return CharacterSet::kUtf8;
}

}  // namespace talvikko
