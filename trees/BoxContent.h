#pragma once
// The text lines of a tree box, chosen by the tree data flags of the tree kind.

#include <cstddef>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/Settings.h"
#include "trees/TreeLayout.h"
#include "trees/TreeNode.h"

namespace talvikko {

inline constexpr int kNameItem = 1;
inline constexpr int kSpouseItem = 16;

// Flag n (1-16) of a tree kind's set: the boxes show display item n, or with kSpouseItem
// the spouses.
inline bool TreeFlag(const TreeItemFlags& flags, int n) { return flags.at(static_cast<std::size_t>(n - 1)); }
inline bool& TreeFlag(TreeItemFlags& flags, int n) { return flags.at(static_cast<std::size_t>(n - 1)); }

struct BoxLine {
  int item;  // display item 1-15, or kSpouseItem for a line naming a spouse
  std::string text;
};

// Items 1-15 whose flag is set and whose text (with its mark) is not empty, then with flag
// 16 one line per marriage that has a spouse: the wife of a man, the husband of anyone else.
std::vector<BoxLine> BoxContent(const Person& person, const TreeItemFlags& flags, const Database& db);

// The content of the node's box at this moment, with the layout's flags; none for a person
// deleted since the tree was built, whose box stays empty.
std::vector<BoxLine> NodeContent(const TreeNode& node, const TreeLayout& layout);

}  // namespace talvikko
