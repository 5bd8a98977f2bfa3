/*
 * Follows family links by number, up to ancestors or down to descendants. The two collecting walks
 * recurse and hold only the current branch in a path set, which cuts a loop yet lets a person
 * reached by two branches be listed twice. The ancestor test keeps its own stack and one set for
 * the whole search, so shared ancestors are expanded once, and both loop checks rest on it.
 */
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
  // Off the path again once both lines are done, so another branch can still list this person.
  path.erase(&person);
}

void Descendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db, Path& path) {
  // Kept in the person, not in the list: somebody reached at 2 and later at 4 shows 4 in both
  // entries.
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

bool IsAncestorOf(const Database& db, int ancestor, int person) {
  std::unordered_set<int> seen;
  std::vector<int> open = {person};
  while (!open.empty()) {
    const Person* p = LivePersonByNumber(db, open.back());
    open.pop_back();
    if (!p) continue;
    std::vector<int> parents = {p->adoptiveFatherNumber(), p->adoptiveMotherNumber()};
    if (const Family* family = LiveFamilyByNumber(db, p->parentFamily())) {
      parents.push_back(family->husband());
      parents.push_back(family->wife());
    }
    for (const int parent : parents) {
      // The starting person is not marked as seen, so a loop leading back to him is still found.
      if (parent == 0 || !seen.insert(parent).second) continue;
      if (parent == ancestor) return true;
      open.push_back(parent);
    }
  }
  return false;
}

bool ChildLinkMakesLoop(const Database& db, int child, const Family& family) {
  for (const int spouse : {family.husband(), family.wife()})
    if (spouse != 0 && (spouse == child || IsAncestorOf(db, child, spouse))) return true;
  return false;
}

bool ParentLinkMakesLoop(const Database& db, int parent, const Family& family) {
  // The direct comparison is needed because the search does not count a person as his own
  // ancestor.
  for (int c = 1; c <= family.childCount(); ++c)
    if (family.Child(c) == parent || IsAncestorOf(db, family.Child(c), parent)) return true;
  return false;
}

void CollectAncestors(std::vector<Person*>& list, Person& person, Database& db) {
  Path path;
  Ancestors(list, person, db, path);
}

void CollectDescendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db) {
  Path path;
  Descendants(list, generation, person, db, path);
}

}  // namespace talvikko
