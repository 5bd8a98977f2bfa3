/*
 * Moves records to and from bytes. Writing gathers bytes in a growing buffer that is emptied into
 * the sink, if there is one, between objects; reading funnels through one bounds check and picks
 * the reader function by type id. Failure is remembered on both sides, so callers can test it at
 * the end.
 */
#include "model/ObjectStream.h"

#include <algorithm>

namespace talvikko {

void ObjectWriter::Grow(std::size_t n) {
  // At least doubled, but never less than needed: 256 bytes with 200 used and 400 more wanted
  // become 600.
  const std::size_t capacity = std::max({2 * capacity_, size_ + n, std::size_t{256}});
  auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
  if (size_ > 0) std::memcpy(larger.get(), buffer_.get(), size_);
  buffer_ = std::move(larger);
  capacity_ = capacity;
}

void ObjectWriter::Flush() {
  if (!failed_ && size_ > 0) failed_ = !sink_(std::span<const uint8_t>(buffer_.get(), size_));
  // Emptied after a failure too, so the buffer does not keep filling with blocks that are no
  // longer handed on.
  size_ = 0;
}

bool ObjectWriter::Finish() {
  if (sink_) Flush();
  return !failed_;
}

std::vector<uint8_t> ObjectWriter::Take() {
  std::vector<uint8_t> written(buffer_.get(), buffer_.get() + size_);
  size_ = 0;
  return written;
}

uint8_t ObjectReader::Byte() {
  const auto b = Bytes(1);
  return b.empty() ? 0 : b[0];
}

uint16_t ObjectReader::Word() {
  const auto b = Bytes(2);
  return b.empty() ? 0 : static_cast<uint16_t>(b[0] | (b[1] << 8));
}

std::span<const uint8_t> ObjectReader::Bytes(std::size_t n) {
  // After a failure remaining() is 0, so later reads fail here as well.
  if (n > remaining()) {
    failed_ = true;
    return {};
  }
  const auto part = bytes_.subspan(pos_, n);
  pos_ += n;
  return part;
}

void WriteObject(ObjectWriter& out, const Streamable* object) {
  if (object == nullptr) {
    out.Word(type_id::kNone);
    return;
  }
  out.Word(object->TypeId());
  object->Write(out);
  out.ObjectDone();
}

void StreamTypes::Register(uint16_t typeId, ReadFunction read) { readers_[typeId] = std::move(read); }

std::unique_ptr<Streamable> StreamTypes::ReadObject(ObjectReader& in) const {
  const uint16_t typeId = in.Word();
  if (in.failed() || typeId == type_id::kNone) return nullptr;
  return ReadFields(in, typeId);
}

std::unique_ptr<Streamable> StreamTypes::ReadFields(ObjectReader& in, uint16_t typeId) const {
  const auto it = readers_.find(typeId);
  if (it == readers_.end()) {
    in.Fail();
    return nullptr;
  }
  std::unique_ptr<Streamable> object = it->second(in, *this);
  // A partly read object is destroyed here, not handed out.
  if (in.failed()) return nullptr;
  return object;
}

}  // namespace talvikko
