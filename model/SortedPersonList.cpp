#include "model/SortedPersonList.h"

#include <algorithm>
#include <utility>

namespace talvikko {
namespace {

bool KeyBefore(const PersonEntry& a, const PersonEntry& b) { return CompareKeys(a.key(), b.key()) < 0; }

}  // namespace

SortedPersonList::SortedPersonList(int16_t sortKind, int dateFormat, DateRules rules)
    : sortKind_(sortKind), dateFormat_(dateFormat), rules_(std::move(rules)) {}

void SortedPersonList::Insert(Person& person) {
  PersonEntry entry(sortKind_, person, dateFormat_, rules_);
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, KeyBefore);
  entries_.insert(at, std::move(entry));
}

void SortedPersonList::Fill(const PersonList& persons) {
  entries_.clear();
  entries_.reserve(static_cast<std::size_t>(persons.count()));
  for (const auto& person : persons) {
    if (!person->IsPlaceholder() && !person->Name().empty())
      entries_.emplace_back(sortKind_, *person, dateFormat_, rules_);
  }
  // Inserting one by one puts each entry before its equals; sorting the reversed list stably
  // gives the same order without moving the entries once per insertion.
  std::reverse(entries_.begin(), entries_.end());
  std::stable_sort(entries_.begin(), entries_.end(), KeyBefore);
}

}  // namespace talvikko
