#pragma once
// The family databases the tree benchmarks lay out: descendant trees of distinct persons
// (every box measured), and royal lines, where a son and a daughter of each generation are
// the children of the pair before, so the same persons fill every line of the ancestor tree
// and its boxes double with each generation (2^g - 1 for g generations).

#include <memory>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/Links.h"

namespace talvikko::bench {

inline constexpr int kDescendantGenerations = 4;  // below the proband

inline int AddPerson(Database& db, bool male = true) {
  const auto number = static_cast<int16_t>(db.persons.count() + 1);
  auto person = std::make_unique<Person>(number);
  person->Slot(kSlotName).Set("Person number " + std::to_string(number));
  person->Event(kBirth).SetDate(std::to_string(1700 + number % 300));
  person->SetSex(male ? 1 : 0);
  db.persons.Append(std::move(person));
  return number;
}

inline Family& AddFamily(Database& db, int husband, int wife) {
  const auto number = static_cast<int16_t>(db.families.count() + 1);
  db.families.Append(std::make_unique<Family>(number));
  Family& family = *FamilyByNumber(db, number);
  family.SetHusbandNumber(static_cast<int16_t>(husband));
  AddMarriage(*PersonByNumber(db, husband), number);
  if (wife != 0) {
    family.SetWifeNumber(static_cast<int16_t>(wife));
    AddMarriage(*PersonByNumber(db, wife), number);
  }
  return family;
}

// The proband, each person up to the last generation with one family of fanOut children.
inline std::unique_ptr<Database> Descendants(int fanOut) {
  auto db = std::make_unique<Database>();
  std::vector<int> generation{AddPerson(*db)};
  for (int g = 0; g < kDescendantGenerations; ++g) {
    std::vector<int> next;
    for (int parent : generation) {
      Family& family = AddFamily(*db, parent, 0);
      for (int c = 0; c < fanOut; ++c) {
        const int child = AddPerson(*db);
        AddChild(*PersonByNumber(*db, child), family);
        next.push_back(child);
      }
    }
    generation = std::move(next);
  }
  return db;
}

// A royal line of 30 generations; person 1 is the youngest son.
inline std::unique_ptr<Database> RoyalLine() {
  auto db = std::make_unique<Database>();
  int son = AddPerson(*db);
  int daughter = AddPerson(*db, false);
  for (int g = 1; g < 30; ++g) {
    const int father = AddPerson(*db);
    const int mother = AddPerson(*db, false);
    Family& family = AddFamily(*db, father, mother);
    AddChild(*PersonByNumber(*db, son), family);
    AddChild(*PersonByNumber(*db, daughter), family);
    son = father;
    daughter = mother;
  }
  return db;
}

}  // namespace talvikko::bench
