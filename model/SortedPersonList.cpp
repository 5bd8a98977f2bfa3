/*
 * Keeps person entries in key order, with CompareKeys as the one ordering. The two Fill overloads
 * differ only in how they turn an element into a person; FillFrom does the rest and replaces
 * whatever the list held. Insert adds one entry to a list that is already in order and, unlike a
 * fill, does not test for placeholders or missing names.
 */
#include "model/SortedPersonList.h"

#include <algorithm>
#include <iterator>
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

template <class Range, class ToPerson>
void SortedPersonList::FillFrom(const Range& persons, ToPerson toPerson) {
  entries_.clear();
  entries_.reserve(static_cast<std::size_t>(std::distance(persons.begin(), persons.end())));
  for (const auto& element : persons) {
    Person& person = toPerson(element);
    if (!person.IsPlaceholder() && !person.Name().empty()) entries_.emplace_back(sortKind_, person, dateFormat_, rules_);
  }
  // Inserting one by one puts each entry before its equals; sorting the reversed list stably
  // gives the same order without moving the entries once per insertion.
  std::reverse(entries_.begin(), entries_.end());
  // Equal keys met as 1, 2, 3 are reversed to 3, 2, 1, and the stable sort leaves them so;
  // std::sort could mix them.
  std::stable_sort(entries_.begin(), entries_.end(), KeyBefore);
}

void SortedPersonList::Fill(const PersonList& persons) {
  FillFrom(persons, [](const auto& person) -> Person& { return *person; });
}

void SortedPersonList::Fill(std::span<Person* const> persons) {
  FillFrom(persons, [](Person* person) -> Person& { return *person; });
}

}  // namespace talvikko
