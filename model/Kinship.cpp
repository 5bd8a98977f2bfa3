#include "model/Kinship.h"

#include <unordered_set>

namespace talvikko {
namespace {

// The persons on the way from the starting person to the one being visited.
using Path = std::unordered_set<const Person*>;

void Ancestors(std::vector<Person*>& list, Person& person, Database& db, Path& path) {
  list.push_back(&person);
  const Family* parents = FamilyByNumber(db, person.parentFamily());
  if (!parents) return;
  path.insert(&person);
  for (const int16_t parentNumber : {parents->husband(), parents->wife()}) {
    Person* parent = PersonByNumber(db, parentNumber);
    if (parent && !path.contains(parent)) Ancestors(list, *parent, db, path);
  }
  path.erase(&person);
}

void Descendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db, Path& path) {
  person.SetGeneration(generation);
  list.push_back(&person);
  path.insert(&person);
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = FamilyByNumber(db, person.Marriage(m));
    if (!family) continue;
    for (int c = 1; c <= family->childCount(); ++c) {
      Person* child = PersonByNumber(db, family->Child(c));
      if (child && !path.contains(child)) Descendants(list, static_cast<int16_t>(generation + 1), *child, db, path);
    }
  }
  path.erase(&person);
}

}  // namespace

void CollectAncestors(std::vector<Person*>& list, Person& person, Database& db) {
  Path path;
  Ancestors(list, person, db, path);
}

void CollectDescendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db) {
  Path path;
  Descendants(list, generation, person, db, path);
}

}  // namespace talvikko
