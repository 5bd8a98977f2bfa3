#pragma once
// The object stream of the database and profile files: little-endian words and bytes, each
// object written as its type id followed by its own fields, read back through a registry of
// type ids. The reader never reads past its bytes; any such attempt marks the stream failed.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace talvikko {

namespace type_id {
inline constexpr uint16_t kNone = 0;  // an absent object
inline constexpr uint16_t kPerson = 1000;
inline constexpr uint16_t kFamily = 1001;
inline constexpr uint16_t kSettings = 1002;
inline constexpr uint16_t kPersonList = 1004;
inline constexpr uint16_t kFamilyList = 1005;
}  // namespace type_id

// Fills room whose size was counted beforehand, front to back, with little-endian words and
// runs of bytes; it checks no room of its own.
class ByteRun {
 public:
  explicit ByteRun(uint8_t* at) : at_(at) {}

  void Byte(uint8_t value) { *at_++ = value; }
  void Word(uint16_t value) {
    at_[0] = static_cast<uint8_t>(value & 0xFF);
    at_[1] = static_cast<uint8_t>(value >> 8);
    at_ += 2;
  }
  void Int16(int16_t value) { Word(static_cast<uint16_t>(value)); }
  void Words(std::span<const int16_t> words) {
    if constexpr (std::endian::native == std::endian::little) {
      Append(words.data(), 2 * words.size());
    } else {
      for (const int16_t word : words) Int16(word);
    }
  }
  void Bytes(std::span<const uint8_t> bytes) { Append(bytes.data(), bytes.size()); }
  void Chars(std::string_view chars) { Append(chars.data(), chars.size()); }
  // A field of fixed size, copied as one piece.
  template <class Byte, std::size_t N>
  void Field(const std::array<Byte, N>& field) {
    static_assert(sizeof(Byte) == 1);
    std::memcpy(at_, field.data(), N);
    at_ += N;
  }

  // Where the next byte goes.
  const uint8_t* at() const { return at_; }

 private:
  void Append(const void* bytes, std::size_t n) {
    if (n > 0) std::memcpy(at_, bytes, n);
    at_ += n;
  }

  uint8_t* at_;
};

// Takes the same calls as a ByteRun and only adds up the bytes they would write.
class ByteCount {
 public:
  void Byte(uint8_t) { size_ += 1; }
  void Word(uint16_t) { size_ += 2; }
  void Int16(int16_t) { size_ += 2; }
  void Words(std::span<const int16_t> words) { size_ += 2 * words.size(); }
  void Bytes(std::span<const uint8_t> bytes) { size_ += bytes.size(); }
  void Chars(std::string_view chars) { size_ += chars.size(); }
  template <class Byte, std::size_t N>
  void Field(const std::array<Byte, N>&) {
    size_ += N;
  }

  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

// Appends little-endian values to a byte buffer, a whole run of words or characters at a time.
// Given a sink, it hands the bytes on a block at a time instead of keeping them all: after each
// whole object once a block is full, and the rest at Finish.
class ObjectWriter {
 public:
  // Takes a block; false when it could not be written, after which nothing more is handed on.
  using Sink = std::function<bool(std::span<const uint8_t> block)>;
  static constexpr std::size_t kBlockSize = 1024 * 1024;

  ObjectWriter() = default;
  explicit ObjectWriter(Sink sink)
      : buffer_(std::make_unique_for_overwrite<uint8_t[]>(2 * kBlockSize)), capacity_(2 * kBlockSize), sink_(std::move(sink)) {}

  void Byte(uint8_t value) { ByteRun(Room(1)).Byte(value); }
  void Word(uint16_t value) { ByteRun(Room(2)).Word(value); }
  void Int16(int16_t value) { Word(static_cast<uint16_t>(value)); }
  void Words(std::span<const int16_t> words) { ByteRun(Room(2 * words.size())).Words(words); }
  void Bytes(std::span<const uint8_t> bytes) { ByteRun(Room(bytes.size())).Bytes(bytes); }
  void Chars(std::string_view chars) { ByteRun(Room(chars.size())).Chars(chars); }
  template <class Byte, std::size_t N>
  void Field(const std::array<Byte, N>& field) {
    ByteRun(Room(N)).Field(field);
  }

  // Fields written as one piece: `fields(out)` is called with a ByteCount to learn their size,
  // then with a ByteRun over exactly that much room, so a record with many small fields takes
  // its room once instead of once for each field.
  template <class Fields>
  void Run(const Fields& fields) {
    ByteCount count;
    fields(count);
    uint8_t* const start = Room(count.size());
    ByteRun run(start);
    fields(run);
    assert(run.at() == start + count.size());
  }

  // An object is complete: a full block goes to the sink.
  void ObjectDone() {
    if (sink_ && size_ >= kBlockSize) Flush();
  }
  // Hands the rest to the sink; false when any block could not be written.
  bool Finish();

  // Without a sink: everything written.
  std::vector<uint8_t> Take();

 private:
  // Room for n more bytes at the end, growing the buffer when it is full.
  uint8_t* Room(std::size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    uint8_t* at = buffer_.get() + size_;
    size_ += n;
    return at;
  }
  void Grow(std::size_t n);
  void Flush();

  // Left uninitialised until written: of its capacity_ bytes, the first size_ are written.
  std::unique_ptr<uint8_t[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  Sink sink_;
  bool failed_ = false;
};

// A bounds-checked reader. After a failure every read gives zeros or nothing, so a record
// reader may read on and test failed() once at its end.
class ObjectReader {
 public:
  explicit ObjectReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t Byte();
  uint16_t Word();
  int16_t Int16() { return static_cast<int16_t>(Word()); }
  // The next n bytes, or an empty span (and failure) when fewer remain.
  std::span<const uint8_t> Bytes(std::size_t n);
  // Fills a field of fixed size with the next bytes; it keeps what it held when fewer remain.
  template <class Byte, std::size_t N>
  void ReadInto(std::array<Byte, N>& field) {
    const auto raw = Bytes(N);
    std::copy(raw.begin(), raw.end(), field.begin());
  }

  // Marks the stream failed for a reason of content (a wrong type id, a count out of range).
  void Fail() { failed_ = true; }
  bool failed() const { return failed_; }
  std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
  bool AtEnd() const { return remaining() == 0; }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// A record that can be written to the stream.
class Streamable {
 public:
  Streamable() = default;
  Streamable(const Streamable&) = default;
  Streamable(Streamable&&) = default;
  Streamable& operator=(const Streamable&) = default;
  Streamable& operator=(Streamable&&) = default;
  virtual ~Streamable() = default;
  virtual uint16_t TypeId() const = 0;
  // The record's own fields, without the type id.
  virtual void Write(ObjectWriter& out) const = 0;
};

class StreamTypes;

// Writes the type id and the fields of an object, or type id 0 for none.
void WriteObject(ObjectWriter& out, const Streamable* object);

// The registered record types of a run: type id to the function that reads the fields
// following that id.
class StreamTypes {
 public:
  using ReadFunction = std::function<std::unique_ptr<Streamable>(ObjectReader&, const StreamTypes&)>;

  void Register(uint16_t typeId, ReadFunction read);

  // The next object: none for type id 0, none and a failed stream for an unregistered id or
  // when its fields cannot be read.
  std::unique_ptr<Streamable> ReadObject(ObjectReader& in) const;

  // The next object, which must have the given type id and be a T: anything else (type 0
  // included) fails the stream. The id is checked before any field is read, so a foreign
  // object never starts a nested read.
  template <class T>
  std::unique_ptr<T> ReadObjectOf(ObjectReader& in, uint16_t typeId) const {
    if (in.Word() != typeId) {
      in.Fail();
      return nullptr;
    }
    std::unique_ptr<Streamable> object = ReadFields(in, typeId);
    if (auto* typed = dynamic_cast<T*>(object.get())) {
      object.release();
      return std::unique_ptr<T>(typed);
    }
    in.Fail();
    return nullptr;
  }

 private:
  std::unique_ptr<Streamable> ReadFields(ObjectReader& in, uint16_t typeId) const;

  std::map<uint16_t, ReadFunction> readers_;
};

// The start-up registers the settings record of the profile file (1002) and the records and
// collections of the database file (1000, 1001, 1004, 1005).
void RegisterRecordTypes(StreamTypes& types);
void RegisterSettingsType(StreamTypes& types);

}  // namespace talvikko
