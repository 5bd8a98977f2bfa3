#pragma once
// One box of a tree: the person it shows, its generation column, its sub-nodes in the order
// they were built, and what the two placement passes measure and decide about it.

#include <memory>
#include <vector>

#include "trees/TreeKind.h"

namespace talvikko {

struct TreeNode {
  TreeNode(int personNumber, NodeKind nodeKind, int nodeLevel, TreeNode* parentNode)
      : person(personNumber), kind(nodeKind), level(nodeLevel), parent(parentNode) {}

  // The number of the person shown, looked up at each use: a window keeps its tree while the
  // person may be deleted, and a deleted person's place then holds a placeholder.
  int person;
  NodeKind kind;
  int level;  // generation column, 1 for the proband
  TreeNode* parent;  // none for the root
  // A node keeps every sub-node, so no child of a large family drops out of a tree.
  std::vector<std::unique_ptr<TreeNode>> subNodes;

  int lineHeight = 0;
  int height = 0;     // (lines + 1) x line height: the box and the blank line below it
  int nameWidth = 0;  // width of the first line when it is the name, else 0
  int top = 0;        // y of the first text line
  int midY = 0;       // top + line height / 2: where connector lines meet the box
  bool notAligned = false;  // pass 2: the box did not stand level with its parent
};

}  // namespace talvikko
