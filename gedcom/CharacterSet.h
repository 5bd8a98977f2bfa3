#pragma once
// The character sets a GEDCOM file may declare, and the conversion of its values to the
// Windows ANSI bytes the records hold.

#include <optional>
#include <string>
#include <string_view>

namespace talvikko {

enum class CharacterSet { kAnsi, kOem, kUtf8, kAnsel };

// The set a header's CHAR value names, its case and trailing blanks ignored: IBMPC (the OEM
// code page), UTF-8 and ANSEL. None for any other value, which leaves the conversion as it
// was (none, unless a byte-order mark or an earlier CHAR line chose one).
std::optional<CharacterSet> CharacterSetNamed(std::string_view value);

// The set values are written in as the import goes through a file: what the bytes show (a
// byte-order mark, UTF-16) holds for the whole file; otherwise the header's CHAR line names
// it from the next line on, ANSI until then.
class DeclaredCharacterSet {
 public:
  explicit DeclaredCharacterSet(std::optional<CharacterSet> setOfTheBytes) : fixed_(setOfTheBytes.has_value()) {
    if (setOfTheBytes) set_ = *setOfTheBytes;
  }
  void TakeCharLine(std::string_view value) {
    if (const auto named = CharacterSetNamed(value); named && !fixed_) set_ = *named;
  }
  CharacterSet set() const { return set_; }

 private:
  bool fixed_;
  CharacterSet set_ = CharacterSet::kAnsi;
};

// A text in the set as ANSI by the code page's one rule: characters without an ANSI form
// become their base letter or "?", counted in `replaced`.
std::string ConvertToAnsi(CharacterSet set, std::string_view text, int* replaced = nullptr);

}  // namespace talvikko
