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

// The person with the given generation, then for each own family in order and each child in
// order, that child's descendants one generation further down. Spouses are not collected.
void CollectDescendants(std::vector<Person*>& list, int16_t generation, Person& person, Database& db);

}  // namespace talvikko
