/*
 * Turns a person into a text key for one of the list orders and compares such keys. SortKey picks
 * the source of the key: the name as stored, the reference, the checked birth date as digits, or
 * the name turned round by LastNameKey, which cuts at the blank that SurnameBlank finds.
 * PersonEntry takes its key once, on construction, so a later change to the person leaves the key
 * as it was until a new entry is made.
 */
#include "model/PersonEntry.h"

#include <algorithm>

#include "dates/DateCheck.h"
#include "model/Person.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

unsigned char Folded(char c) { return static_cast<unsigned char>(AsciiUpper(c)); }

std::string BirthDateKey(const Person& person, int dateFormat, const DateRules& rules) {
  return std::to_string(CheckedDate(person.Event(kBirth).date(), dateFormat, rules).value);
}

}  // namespace

// Walks back from the last non-blank character, stepping over each word that ends in a full stop.
// In "Hans Jensen Jr." the stop at 14 leads to the blank at 11, the walk goes on at 10, and the
// blank before that is 4.
std::size_t SurnameBlank(std::string_view name) {
  // Positions are 0-based here; a blank counts as a word break only from the second character on.
  const std::size_t last = name.find_last_not_of(' ');
  if (last == std::string_view::npos) return std::string_view::npos;
  auto blankAtOrBefore = [&](std::size_t i) -> std::size_t {
    const std::size_t b = name.rfind(' ', i);
    // A blank at position 0 counts as none, so b - 1 below cannot wrap round.
    return b == std::string_view::npos || b == 0 ? std::string_view::npos : b;
  };
  std::size_t i = last;
  while (name[i] == '.') {
    const std::size_t b = i == 0 ? std::string_view::npos : blankAtOrBefore(i - 1);
    if (b == std::string_view::npos) return std::string_view::npos;
    i = b - 1;
  }
  return blankAtOrBefore(i);
}

std::string LastNameKey(std::string_view name) {
  const std::size_t blank = SurnameBlank(name);
  if (blank == std::string_view::npos) return std::string(name);
  std::string key;
  // One blank goes and two characters come in, hence the one extra.
  key.reserve(name.size() + 1);
  key.append(name.substr(blank + 1)).append(", ").append(name.substr(0, blank));
  return key;
}

std::string SortKey(int16_t sortKind, const Person& person, int dateFormat, const DateRules& rules) {
  switch (sortKind) {
    case kSortFirstName: return std::string(person.Name());
    case kSortLastName: return LastNameKey(person.Name());
    case kSortReference: return std::string(person.Reference());
    case kSortBirthDate: return BirthDateKey(person, dateFormat, rules);
    default: return {};
  }
}

int CompareKeys(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  // Bytes are compared unsigned, so those from 0x80 up sort after ASCII whether or not char is
  // signed.
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Folded(a[i]);
    const unsigned char y = Folded(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

PersonEntry::PersonEntry(int16_t sortKind, Person& person, int dateFormat, const DateRules& rules)
    : person_(&person), key_(SortKey(sortKind, person, dateFormat, rules)) {}

}  // namespace talvikko
