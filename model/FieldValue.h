#pragma once
// The value handed to the field setters by code: a number, a character or a text, as the
// code asks. A character code takes the first character of a text, or the number as a
// character code (so 'M' may be passed directly).

#include <cstdint>
#include <string>
#include <string_view>

namespace talvikko {

class FieldValue {
 public:
  FieldValue(int number) : number_(number) {}
  FieldValue(std::string_view text) : text_(text) {}
  FieldValue(const char* text) : FieldValue(std::string_view(text)) {}
  FieldValue(const std::string& text) : FieldValue(std::string_view(text)) {}

  // The number for the number codes; 0 for a text.
  int16_t number() const { return static_cast<int16_t>(number_); }
  // The text for the text codes; "" for a number.
  std::string_view text() const { return text_; }
  // The character for the character codes; 0 for an empty text, whose number is 0.
  char character() const { return text_.empty() ? static_cast<char>(number_) : text_.front(); }

 private:
  int number_ = 0;
  std::string_view text_;
};

}  // namespace talvikko
