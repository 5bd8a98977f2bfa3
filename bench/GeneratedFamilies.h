#pragma once
// A generated database as large as the program holds: 16380 persons and 8000 families. One
// founder's descendants, each of whom marries (a spouse from outside, or one not recorded) and
// has a few children, generation after generation, with their four dates written in date
// format 1 (some only a year, some qualified, some missing, now and then one that does not fit).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "dates/DateCheck.h"
#include "model/Database.h"
#include "model/Links.h"

namespace talvikko::bench {

inline constexpr int kDateFormat = 1;
inline constexpr int kFamilies = 8000;

inline const DateRules& Rules() {
  static const DateRules rules = MakeDateRules(2024);
  return rules;
}

class FamilyGenerator {
 public:
  FamilyGenerator() {
    std::deque<int> unmarried{AddPerson(true, kFounderBorn)};
    // Children per family, 1.45 on average; with a known spouse in 58 families of a hundred the
    // families run out just before the persons, over some twenty generations.
    static constexpr std::array<int, 20> kChildren = {2, 1, 0, 3, 1, 2, 0, 2, 1, 3, 1, 2, 1, 0, 2, 1, 2, 1, 2, 2};
    std::size_t family = 0;
    while (db.families.count() < kFamilies && db.persons.count() < kMaxEntries) {
      if (unmarried.empty()) unmarried.push_back(AddPerson(true, kFounderBorn));
      const int descendant = unmarried.front();
      unmarried.pop_front();
      const bool male = PersonByNumber(db, descendant)->IsMale();
      const int year = birthYear_[static_cast<std::size_t>(descendant)];
      const int spouse = next(100) < 58 ? AddPerson(!male, year + static_cast<int>(next(5))) : 0;
      Family& f = AddFamily(male ? descendant : spouse, male ? spouse : descendant, year + 20 + static_cast<int>(next(4)));
      const int children = kChildren[family++ % kChildren.size()];
      for (int c = 0; c < children && db.persons.count() < kMaxEntries; ++c) {
        const int child = AddPerson(next(2) == 0, year + 22 + 2 * c + static_cast<int>(next(8)));
        AddChild(*PersonByNumber(db, child), f);
        unmarried.push_back(child);
      }
    }
    while (db.persons.count() < kMaxEntries) AddPerson(next(2) == 0, 1900);
  }

  Database db;

 private:
  uint32_t next(uint32_t range) {
    seed_ = seed_ * 1103515245u + 12345u;
    return (seed_ >> 16) % range;
  }

  std::string Date(int year) {
    switch (next(10)) {
      case 0: return "";
      case 1: return std::to_string(year);
      case 2: return "Abt " + std::to_string(year);
      case 3: return Rules().months[1 + next(12)] + " " + std::to_string(year);
      case 4:
        if (next(10) == 0) return std::to_string(1 + next(28)) + "-" + std::to_string(1 + next(12)) + "-" + std::to_string(year);
        [[fallthrough]];
      default: return std::to_string(1 + next(28)) + " " + Rules().months[1 + next(12)] + " " + std::to_string(year);
    }
  }

  int AddPerson(bool male, int year) {
    const auto number = static_cast<int16_t>(db.persons.count() + 1);
    auto person = std::make_unique<Person>(number);
    person->Slot(kSlotName).Set("Person number " + std::to_string(number));
    person->SetSex(male ? 1 : 0);
    const int death = year + 1 + static_cast<int>(next(95));
    const int dates[] = {year, year, death, death};
    for (int e = kBirth; e <= kBurial; ++e) {
      if (e == kChristening && next(2) == 0) continue;
      person->Event(e).SetDate(Date(std::min(dates[e - kBirth], 2023)));
    }
    db.persons.Append(std::move(person));
    birthYear_[static_cast<std::size_t>(number)] = year;
    return number;
  }

  Family& AddFamily(int husband, int wife, int year) {
    const auto number = static_cast<int16_t>(db.families.count() + 1);
    auto family = std::make_unique<Family>(number);
    family->SetHusbandNumber(static_cast<int16_t>(husband));
    family->SetWifeNumber(static_cast<int16_t>(wife));
    family->SetMarriageDate(Date(std::min(year, 2023)));
    db.families.Append(std::move(family));
    for (int spouse : {husband, wife}) {
      if (spouse != 0) AddMarriage(*PersonByNumber(db, spouse), number);
    }
    return *FamilyByNumber(db, number);
  }

  static constexpr int kFounderBorn = 1350;
  uint32_t seed_ = 2024;
  std::array<int, kMaxEntries + 1> birthYear_{};
};

inline Database& Generated() {
  static FamilyGenerator generator;
  return generator.db;
}

// The work every pass over the whole database has to do: each person's four dates read as
// the program reads a date, and each family's children looked up.
inline int64_t PlainPass(const Database& db) {
  int64_t sum = 0;
  for (const auto& person : db.persons) {
    for (int e = kBirth; e <= kBurial; ++e) sum += CheckedDate(person->Event(e).date(), kDateFormat, Rules()).value;
  }
  for (const auto& family : db.families) {
    for (int c = 1; c <= family->childCount(); ++c) {
      if (const Person* child = LivePersonByNumber(db, family->Child(c))) sum += child->number();
    }
  }
  return sum;
}

}  // namespace talvikko::bench
