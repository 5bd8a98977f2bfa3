#pragma once
// Builds the nodes of an ancestor, descendant or combination tree from its proband, within a
// bound on the number of boxes.

#include "model/Person.h"
#include "trees/TreeLayout.h"

namespace talvikko {

// The most boxes a tree window or a tree print window holds. Where the same ancestors recur
// (royal lines), a tree of a hundred generations would have far more boxes than any memory.
inline constexpr int kMaxTreeBoxes = 250000;

struct BuiltTree {
  int generationLimit;  // the limit the tree was built with
  bool cut;             // whether that is below the limit asked for, to stay within the bound
};

// Puts into layout.nodes the tree of the layout's kind with at most generationLimit
// generations counting the proband's (a combination tree that many on each side of the
// proband), or, when that tree would have more than maxBoxes boxes, the tree with the largest
// limit that stays within them. The bound is checked box by box, so a tree over it is never
// built whole. Sets the layout's level count and combination level and gives it one next
// free position and one column per level. A person met again on the way from the root
// (cyclic data) gets a box but no sub-nodes.
BuiltTree Build(const Person& proband, int generationLimit, TreeLayout& layout, int maxBoxes = kMaxTreeBoxes);

}  // namespace talvikko
