#pragma once
// Builds the nodes of an ancestor, descendant or combination tree from its proband.

#include <memory>

#include "model/Person.h"
#include "trees/TreeLayout.h"
#include "trees/TreeNode.h"

namespace talvikko {

// The root node of the layout's kind of tree, with at most generationLimit generations
// counting the proband's (a combination tree that many on each side of the proband).
// Sets the layout's level count and combination level and gives it one next free position
// and one column per level. A person met again on the way from the root (cyclic data) gets
// a box but no sub-nodes.
std::unique_ptr<TreeNode> Build(const Person& proband, int generationLimit, TreeLayout& layout);

}  // namespace talvikko
