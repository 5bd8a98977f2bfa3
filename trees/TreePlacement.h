#pragma once
// Places the boxes of a built tree: pass 1 measures every box and puts it below everything
// in the deeper columns, pass 2 moves boxes up into their own column's first free place and
// parents level with their first sub-node; then the columns get their x positions.

#include <optional>

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"
#include "trees/TreeLayout.h"
#include "trees/TreeMetrics.h"
#include "trees/TreeNode.h"

namespace talvikko {

// Pass 2 starts at the root with this parent top and candidate.
inline constexpr int kAdjustStart = 999;

// The nodes given to the passes are the layout's own, the root or any node below it.

// Pass 1: measures the node's box content on the device context (in its selected font) and
// places it and then its sub-nodes; each person is measured once.
void Place(TreeNode& node, int top, TreeLayout& layout, DeviceContext& dc);

// Pass 2: the position the parent is to take, or none when this node does not decide it.
std::optional<int> Adjust(TreeNode& node, int parentTop, int candidate, TreeLayout& layout);
std::optional<int> SetTop(TreeNode& node, int value, TreeLayout& layout);

// Replaces each level's column width by its x, left to right in the order of the tree kind,
// and gives the total width.
int ArrangeColumns(TreeLayout& layout, int leftMargin, int columnSpacing);

// The largest next free position of any level: after pass 2, the height of the tree.
int TotalHeight(const TreeLayout& layout);

struct TreeExtent {
  int width = 0;
  int height = 0;
};

// The whole sequence after Build: both passes with the font selected into the measuring
// context (restored afterwards), the columns, the index of where the boxes lie, and the size
// of the tree. Each step takes time in proportion to the boxes.
TreeExtent LayOutTree(TreeLayout& layout, DeviceContext& dc, const LogFont& font, const TreeMetrics& metrics);

}  // namespace talvikko
