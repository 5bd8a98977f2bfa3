#pragma once
// The layout state one tree window shares between all nodes of its tree: what the tree is
// built from, the deepest level, and per level the next free position and the column.

#include <cstddef>
#include <vector>

#include "model/Database.h"
#include "model/Settings.h"
#include "trees/TreeKind.h"

namespace talvikko {

struct TreeLayout {
  // The flags are read in place, so a later change in the tree setup shows at the next paint.
  TreeLayout(const Database& database, TreeKind treeKind, const TreeItemFlags& treeFlags)
      : db(database), kind(treeKind), flags(treeFlags) {}

  const Database& db;
  TreeKind kind;
  const TreeItemFlags& flags;

  int levelCount = 0;        // highest level of any node
  int combinationLevel = 0;  // combination tree: the deepest ancestor level
  // Index level - 1: the first y not yet taken in that level's column.
  std::vector<int> nextFree;
  // Index level - 1: the column's width while measuring, its x once the columns are arranged.
  std::vector<int> column;

  int& NextFree(int level) { return nextFree.at(static_cast<std::size_t>(level - 1)); }
  int& Column(int level) { return column.at(static_cast<std::size_t>(level - 1)); }
  int Column(int level) const { return column.at(static_cast<std::size_t>(level - 1)); }
};

}  // namespace talvikko
