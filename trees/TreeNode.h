#pragma once
// One box of a tree: the person it shows, its generation column, where its sub-nodes lie in
// the tree's storage, and what the two placement passes measure and decide about it.

#include "trees/TreeKind.h"

namespace talvikko {

// A tree keeps its nodes in one array, each node before its sub-nodes and every node's
// subtree in one stretch: node i's first sub-node is i + 1, the next one starts where the
// previous one's subtree ends. So a tree of any size is a single allocation, and every pass
// over it is a loop rather than a recursion.
inline constexpr int kNoNode = -1;

struct TreeNode {
  TreeNode(int personNumber, NodeKind nodeKind, int nodeLevel, int parentNode)
      : person(personNumber), kind(nodeKind), level(nodeLevel), parent(parentNode) {}

  // The number of the person shown, looked up at each use: a window keeps its tree while the
  // person may be deleted, and a deleted person's place then holds a placeholder.
  int person;
  NodeKind kind;
  int level;                // generation column, 1 for the proband
  int parent;               // index of the parent node, kNoNode for the root
  int subtreeEnd = 0;       // one past the index of the last node of this node's subtree
  int subNodeCount = 0;     // a node keeps every sub-node, so no child of a large family drops out

  int lineHeight = 0;
  int height = 0;     // (lines + 1) x line height: the box and the blank line below it
  int nameWidth = 0;  // width of the first line when it is the name, else 0
  int top = 0;        // y of the first text line
  int midY = 0;       // top + line height / 2: where connector lines meet the box
  bool notAligned = false;  // pass 2: the box did not stand level with its parent
};

}  // namespace talvikko
