#include "model/ObjectStream.h"

#include <algorithm>
#include <bit>

namespace talvikko {

void ObjectWriter::Words(std::span<const int16_t> words) {
  uint8_t* out = Room(2 * words.size());
  if constexpr (std::endian::native == std::endian::little) {
    if (!words.empty()) std::memcpy(out, words.data(), 2 * words.size());
  } else {
    for (const int16_t word : words) {
      *out++ = static_cast<uint8_t>(static_cast<uint16_t>(word) & 0xFF);
      *out++ = static_cast<uint8_t>(static_cast<uint16_t>(word) >> 8);
    }
  }
}

void ObjectWriter::Grow(std::size_t n) { buffer_.resize(std::max({2 * buffer_.size(), size_ + n, std::size_t{256}})); }

void ObjectWriter::Flush() {
  if (!failed_ && size_ > 0) failed_ = !sink_(std::span<const uint8_t>(buffer_.data(), size_));
  size_ = 0;
}

bool ObjectWriter::Finish() {
  if (sink_) Flush();
  return !failed_;
}

std::vector<uint8_t> ObjectWriter::Take() {
  buffer_.resize(size_);
  size_ = 0;
  return std::move(buffer_);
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
  if (in.failed()) return nullptr;
  return object;
}

}  // namespace talvikko
