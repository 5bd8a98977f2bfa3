#pragma once
// A person list in one sort order: entries ordered by key, equal keys allowed, a new entry
// going before the entries whose key equals its own. The list owns its entries, never the
// persons.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dates/DateRules.h"
#include "model/PersonEntry.h"
#include "model/RecordList.h"

namespace talvikko {

class SortedPersonList {
 public:
  // Date-of-birth keys read the dates in dateFormat.
  SortedPersonList(int16_t sortKind, int dateFormat, DateRules rules);

  int count() const { return static_cast<int>(entries_.size()); }
  const PersonEntry& At(std::size_t index) const { return entries_.at(index); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Builds the person's entry and puts it before the first entry whose key compares equal to
  // or greater than its own.
  void Insert(Person& person);

  // The list then holds every person of PersonList that has a number and a name, in the order
  // that inserting them one by one in PersonList order gives: persons with equal keys come
  // with the highest number first. Placeholders and nameless persons are never listed.
  void Fill(const PersonList& persons);
  // The same for the persons of a collection, in its order; a person collected twice is
  // listed twice.
  void Fill(std::span<Person* const> persons);

  void Clear() { entries_.clear(); }

 private:
  template <class Range, class ToPerson>
  void FillFrom(const Range& persons, ToPerson toPerson);

  int16_t sortKind_;
  int dateFormat_;
  DateRules rules_;
  std::vector<PersonEntry> entries_;
};

}  // namespace talvikko
