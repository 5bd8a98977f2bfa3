/*
 * Matches a declared character set name against a small table, and hands text to the converter for
 * its set to get ANSI bytes.
 */
#include "gedcom/CharacterSet.h"

#include <array>
#include <utility>

#include "gedcom/Ansel.h"
#include "platform/Codepage.h"

namespace talvikko {

std::optional<CharacterSet> CharacterSetNamed(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, CharacterSet>, 4> kNames = {{
      {"IBMPC", CharacterSet::kOem},
      {"UTF-8", CharacterSet::kUtf8},
      {"UTF8", CharacterSet::kUtf8},
      {"ANSEL", CharacterSet::kAnsel},
  }};
  // For "ansel  " `end` is 4, so five characters are kept and match "ANSEL"; an empty or all-blank
  // value gives npos, hence an empty name that matches no entry.
  const std::size_t end = value.find_last_not_of(' ');
  const std::string name = AnsiUpper(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
  for (const auto& [known, set] : kNames)
    if (name == known) return set;
  return std::nullopt;
}

std::string ConvertToAnsi(CharacterSet set, std::string_view text, int* replaced) {
  switch (set) {
    case CharacterSet::kOem: return OemToAnsi(text, replaced);
    case CharacterSet::kUtf8: return Utf8ToAnsi(text, replaced);
    case CharacterSet::kAnsel: return AnselToAnsi(text, replaced);
    // Already in the target set: the bytes are copied unchanged below and `replaced` keeps its
    // count.
    case CharacterSet::kAnsi: break;
  }
  return std::string(text);
}

}  // namespace talvikko
