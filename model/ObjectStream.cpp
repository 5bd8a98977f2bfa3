#include "model/ObjectStream.h"

namespace talvikko {

void ObjectWriter::Word(uint16_t value) {
  bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void ObjectWriter::Bytes(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ObjectWriter::Chars(std::string_view chars) {
  for (char c : chars) bytes_.push_back(static_cast<uint8_t>(c));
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
