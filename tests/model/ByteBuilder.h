#pragma once
// Assembles stream bytes by hand, the way another program following the file format would
// write them, so that the tests do not check the writer against itself.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace talvikko::test {

class ByteBuilder {
 public:
  ByteBuilder& Word(int value) {
    const auto w = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
    return *this;
  }
  ByteBuilder& Words(std::initializer_list<int> values) {
    for (int v : values) Word(v);
    return *this;
  }
  ByteBuilder& Byte(int value) {
    bytes.push_back(static_cast<uint8_t>(value));
    return *this;
  }
  ByteBuilder& Zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  // The characters as they are, no terminator added.
  ByteBuilder& Chars(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // The text padded with zeros to a field of n bytes.
  ByteBuilder& Field(std::string_view text, std::size_t n) {
    Chars(text.substr(0, n));
    return Zeros(n - std::min(n, text.size()));
  }
  std::size_t size() const { return bytes.size(); }

  std::vector<uint8_t> bytes;
};

}  // namespace talvikko::test
