#pragma once
// Finding the persons whose parent links lead back to themselves: such links come in with
// imported files, and every walk through the ancestors has to be guarded against them.

#include <vector>

#include "model/Database.h"

namespace talvikko {

// For each position of PersonList (person number − 1): whether that person is among his own
// ancestors, through the husband and wife of the family of birth, generation after generation.
std::vector<bool> PersonsOwnAncestors(const Database& db);

}  // namespace talvikko
