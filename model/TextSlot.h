#pragma once
// A counted text of a record. The length counts the bytes including the terminating zero:
// 0 = no text, 1 = a stored empty text, n + 1 = n characters. A slot read from a file keeps
// its bytes exactly as read, and the 4 bytes of its table entry that mean nothing to this
// program, so that the record is written back unchanged.
//
// The length is a 16-bit word, so a slot holds at most 65534 characters: Set and Append
// refuse (return false and change nothing) a text that would be longer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvikko {

class ObjectReader;

class TextSlot {
 public:
  static constexpr std::size_t kMaxCharacters = 65534;
  static constexpr std::size_t kEntrySize = 6;  // length word and 4 bytes in the slot table

  // The text up to its first zero byte; "" for a slot of length 0.
  std::string_view text() const;
  // The length word: the stored bytes including the terminator.
  uint16_t length() const { return static_cast<uint16_t>(bytes_.size()); }
  bool HasText() const { return !bytes_.empty(); }

  bool Set(std::string_view text);
  // Old text, CR LF, then the new text; a slot with no text counts as the empty text.
  bool Append(std::string_view text);
  void Clear() { bytes_.clear(); }

  // The 6-byte table entry (length word and the 4 bytes kept as read) and the text bytes
  // written after the table, to an ObjectWriter or anything taking the same calls.
  template <class Out>
  void WriteEntry(Out& out) const {
    out.Word(length());
    out.Field(entryBytes_);
  }
  template <class Out>
  void WriteText(Out& out) const {
    out.Chars(bytes_);
  }
  // The table entry gives the length; the text bytes follow later in the stream.
  void ReadEntry(ObjectReader& in);
  void ReadText(ObjectReader& in);

  friend bool operator==(const TextSlot& a, const TextSlot& b) {
    return a.bytes_ == b.bytes_ && a.entryBytes_ == b.entryBytes_;
  }

 private:
  std::string bytes_;  // exactly length() bytes, normally ending in the terminator
  std::array<uint8_t, 4> entryBytes_{};
  // From the table entry until the text is read: storage is made only for bytes really there.
  uint16_t pendingLength_ = 0;
};

}  // namespace talvikko
