#pragma once
// The bracket-shaped lines that join a box to its parent and its sub-nodes, as polylines in
// layout units, so that the screen and the paper draw the same lines in their own ways.

#include <vector>

#include "platform/DeviceContext.h"
#include "trees/TreeLayout.h"
#include "trees/TreeMetrics.h"
#include "trees/TreeNode.h"

namespace talvikko {

using Polyline = std::vector<Point>;

// The node's lines once the columns are arranged: ancestors get a stub on the left towards
// their parents and a line from the end of the name into the bracket of the child they
// descend from; descendants the other way round. The combination proband has both sides.
std::vector<Polyline> ConnectorLines(const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics);

}  // namespace talvikko
