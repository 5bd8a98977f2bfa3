#pragma once
// The bracket-shaped lines that join a box to its parent and its sub-nodes, as polylines in
// layout units, so that the screen and the paper draw the same lines in their own ways.

#include <initializer_list>
#include <vector>

#include "platform/DeviceContext.h"
#include "trees/TreeLayout.h"
#include "trees/TreeMetrics.h"
#include "trees/TreeNode.h"

namespace talvikko {

using Polyline = std::vector<Point>;

// Where a node's stub ends, left of its column; its ancestors' lines meet there.
inline int StubX(const TreeNode& node, const TreeLayout& layout, int bracketGap) {
  return layout.Column(node.level) - bracketGap;
}

// The vertical line that gathers a node's children, just left of the children's column.
inline int DescendantBracketX(const TreeNode& node, const TreeLayout& layout, int bracketGap) {
  const int childLevel = node.kind == NodeKind::CombinationProband ? layout.combinationLevel + 1 : node.level + 1;
  return layout.Column(childLevel) - bracketGap;
}

// Hands each of the node's lines, once the columns are arranged, to line(points): ancestors
// get a stub on the left towards their parents and a line from the end of the name into the
// bracket of the child they descend from; descendants the other way round. The combination
// proband has both sides.
template <class LineFn>
void VisitConnectorLines(const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics, LineFn&& line) {
  const int x = layout.Column(node.level);
  const int stubX = StubX(node, layout, metrics.bracketGap);
  const Point stubStart{x - metrics.stubInset, node.midY};
  const Point nameEnd{x + node.nameWidth + metrics.nameGap, node.midY};
  const bool hasSubNodes = node.subNodeCount > 0;
  const TreeNode* parent = layout.Parent(node);

  // A line into the parent runs across to the parent's bracket and up or down it to the
  // parent's middle; the bracket of an ancestor's child is that child's stub.
  if (node.kind != NodeKind::Descendant) {
    if (hasSubNodes) line(std::initializer_list<Point>{stubStart, {stubX, node.midY}});
    if (parent != nullptr) {
      const int bracketX = StubX(*parent, layout, metrics.bracketGap);
      line(std::initializer_list<Point>{nameEnd, {bracketX, node.midY}, {bracketX, parent->midY}});
    }
  }
  if (node.kind != NodeKind::Ancestor) {
    const bool hasChildren = node.kind == NodeKind::Descendant ? hasSubNodes
                                                               : layout.levelCount > layout.combinationLevel;
    if (hasChildren) {
      line(std::initializer_list<Point>{nameEnd, {DescendantBracketX(node, layout, metrics.bracketGap), node.midY}});
    }
    if (parent != nullptr) {
      const int bracketX = DescendantBracketX(*parent, layout, metrics.bracketGap);
      line(std::initializer_list<Point>{stubStart, {bracketX, node.midY}, {bracketX, parent->midY}});
    }
  }
}

// The node's lines as polylines.
std::vector<Polyline> ConnectorLines(const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics);

}  // namespace talvikko
