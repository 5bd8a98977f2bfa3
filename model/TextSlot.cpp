/*
 * Stores a text together with its terminating zero, refusing one whose length would not fit the
 * length word. Reading takes two steps in stream order: ReadEntry notes the length, and ReadText
 * later fetches that many bytes.
 */
#include "model/TextSlot.h"

#include "model/ObjectStream.h"

namespace talvikko {

std::string_view TextSlot::text() const {
  const std::string_view all(bytes_);
  return all.substr(0, all.find('\0'));
}

bool TextSlot::Set(std::string_view text) {
  if (text.size() > kMaxCharacters) return false;
  bytes_.assign(text);
  bytes_.push_back('\0');
  return true;
}

bool TextSlot::Append(std::string_view text) {
  const std::string_view old = this->text();
  if (old.size() + 2 + text.size() > kMaxCharacters) return false;
  // old is a view into bytes_, so the joined text is built apart and moved in last.
  std::string joined;
  joined.reserve(old.size() + 2 + text.size() + 1);
  joined.append(old).append("\r\n").append(text).push_back('\0');
  bytes_ = std::move(joined);
  return true;
}

void TextSlot::ReadEntry(ObjectReader& in) {
  pendingLength_ = in.Word();
  in.ReadInto(entryBytes_);
}

void TextSlot::ReadText(ObjectReader& in) {
  const auto text = in.Bytes(pendingLength_);
  bytes_.assign(text.begin(), text.end());
  pendingLength_ = 0;
}

}  // namespace talvikko
