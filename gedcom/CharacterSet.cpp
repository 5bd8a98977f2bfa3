#include "gedcom/CharacterSet.h"

#include <array>
#include <utility>

#include "gedcom/Ansel.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

// A name of the file against the upper-case name known, the case of its letters ignored.
bool IsWordIgnoringCase(std::string_view word, std::string_view known) {
  if (word.size() != known.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != known[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<CharacterSet> CharacterSetNamed(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, CharacterSet>, 4> kNames = {{
      {"IBMPC", CharacterSet::kOem},
      {"UTF-8", CharacterSet::kUtf8},
      {"UTF8", CharacterSet::kUtf8},
      {"ANSEL", CharacterSet::kAnsel},
  }};
  const std::size_t end = value.find_last_not_of(' ');
  const std::string_view name = value.substr(0, end == std::string_view::npos ? 0 : end + 1);
  for (const auto& [known, set] : kNames)
    if (IsWordIgnoringCase(name, known)) return set;
  return std::nullopt;
}

std::string ConvertToAnsi(CharacterSet set, std::string_view text) {
  switch (set) {
    case CharacterSet::kOem: return OemToAnsi(text);
    case CharacterSet::kUtf8: return Utf8ToAnsi(text);
    case CharacterSet::kAnsel: return AnselToAnsi(text);
    case CharacterSet::kAnsi: break;
  }
  return std::string(text);
}

}  // namespace talvikko
