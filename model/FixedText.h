#pragma once
// A zero-terminated text in a field of fixed size (dates, the quality mark, labels and file
// names of the records).

#include <array>
#include <cstddef>
#include <string_view>

#include "model/ObjectStream.h"

namespace talvikko {

// A zero-terminated text in a fixed field. The bytes after the terminator are kept as read;
// setting a text cuts it to the field and clears the rest.
template <std::size_t N>
struct FixedText {
  std::array<char, N> bytes{};

  std::string_view text() const {
    const std::string_view all(bytes.data(), N);
    return all.substr(0, all.find('\0'));
  }
  void Set(std::string_view value) {
    bytes.fill('\0');
    value.copy(bytes.data(), N - 1);
  }
  template <class Out>
  void Write(Out& out) const {
    out.Field(bytes);
  }
  void Read(ObjectReader& in) { in.ReadInto(bytes); }
  friend bool operator==(const FixedText&, const FixedText&) = default;
};

}  // namespace talvikko
