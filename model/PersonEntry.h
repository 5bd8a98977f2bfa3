#pragma once
// A person as one line of a sorted person list: the person and its sort key in one of the
// orders the lists offer (first name, last name, reference, date of birth).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dates/DateRules.h"

namespace talvikko {

class Person;

// The sort kinds; with kSortNone every key is the same.
inline constexpr int16_t kSortNone = 0;
inline constexpr int16_t kSortFirstName = 1;
inline constexpr int16_t kSortLastName = 2;
inline constexpr int16_t kSortReference = 3;
inline constexpr int16_t kSortBirthDate = 4;

// The name rearranged as "surname, given names": the last word is the surname, together with
// the words ending in a full stop that follow it ("Hans Jensen Jr." gives "Jensen Jr., Hans").
// A name with nothing before its surname ("Jensen", "Hans Jr.", " Jensen") is its own key.
std::string LastNameKey(std::string_view name);
// The blank before the surname by that rule ("Hans Jensen Jr." gives 4), or npos when the
// name is its own key.
std::size_t SurnameBlank(std::string_view name);

// The key of a person in that order. Dates of birth are read in dateFormat and give the
// digits of their date value; no date, a date that does not fit and the free format give "0".
std::string SortKey(int16_t sortKind, const Person& person, int dateFormat, const DateRules& rules);

// Byte by byte with a-z taken as A-Z (no other letters folded); a key that is the start of
// the other comes first. Negative, 0 or positive.
int CompareKeys(std::string_view a, std::string_view b);

class PersonEntry {
 public:
  PersonEntry(int16_t sortKind, Person& person, int dateFormat, const DateRules& rules);

  // The person stays in PersonList, which owns it.
  Person& person() const { return *person_; }
  const std::string& key() const { return key_; }

 private:
  Person* person_;
  std::string key_;
};

}  // namespace talvikko
