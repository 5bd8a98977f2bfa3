#pragma once
// The kinship traversals behind the statistics and printouts of a person's ancestors or
// descendants. They append to a plain collection that keeps duplicates and insertion order and
// only refers to the persons. In data where somebody is his own ancestor the loop is not
// followed round: a link back to a person already on the way from the starting person is
// left out, so both traversals end.

#include <cstdint>
#include <vector>

#include "model/Database.h"

namespace talvikko {

// The person, then the father's whole line (depth first), then the mother's. An ancestor
// along two lines is appended once for each line.
void CollectAncestors(std::vector<Person*>& list, Person& person, Database& db);

// Whether `ancestor` is reached from `person` going up through parent families and adoptive
// parents (a person is not his own ancestor unless the data already go round in a loop).
bool IsAncestorOf(const Database& db, int ancestor, int person);

// Whether a link would make somebody his own ancestor: `child` becoming a child of the family
// (the child is one of its spouses or an ancestor of one), or `parent` becoming a parent of the
// family's children (the parent is one of them or descends from one).
bool ChildLinkMakesLoop(const Database& db, int child, const Family& family);
bool ParentLinkMakesLoop(const Database& db, int parent, const Family& family);

// The person with the given generation, then for each own family in order and each child in
// order, that child's descendants one generation further down. Spouses are not collected.
void CollectDescendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db);

}  // namespace talvikko
