#include "trees/Connectors.h"

namespace talvikko {
namespace {

// Where a node's stub ends, left of its column; its ancestors' lines meet there.
int StubX(const TreeNode& node, const TreeLayout& layout, int bracketGap) {
  return layout.Column(node.level) - bracketGap;
}

// The vertical line that gathers a node's children, just left of the children's column.
int DescendantBracketX(const TreeNode& node, const TreeLayout& layout, int bracketGap) {
  const int childLevel = node.kind == NodeKind::CombinationProband ? layout.combinationLevel + 1 : node.level + 1;
  return layout.Column(childLevel) - bracketGap;
}

}  // namespace

std::vector<Polyline> ConnectorLines(const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics) {
  std::vector<Polyline> lines;
  const int x = layout.Column(node.level);
  const int stubX = StubX(node, layout, metrics.bracketGap);
  const Point stubStart{x - metrics.stubInset, node.midY};
  const Point nameEnd{x + node.nameWidth + metrics.nameGap, node.midY};
  const bool hasSubNodes = !node.subNodes.empty();

  // A line into the parent runs across to the parent's bracket and up or down it to the
  // parent's middle; the bracket of an ancestor's child is that child's stub.
  if (node.kind != NodeKind::Descendant) {
    if (hasSubNodes) lines.push_back({stubStart, {stubX, node.midY}});
    if (node.parent != nullptr) {
      const int bracketX = StubX(*node.parent, layout, metrics.bracketGap);
      lines.push_back({nameEnd, {bracketX, node.midY}, {bracketX, node.parent->midY}});
    }
  }
  if (node.kind != NodeKind::Ancestor) {
    const bool hasChildren = node.kind == NodeKind::Descendant ? hasSubNodes
                                                               : layout.levelCount > layout.combinationLevel;
    if (hasChildren) lines.push_back({nameEnd, {DescendantBracketX(node, layout, metrics.bracketGap), node.midY}});
    if (node.parent != nullptr) {
      const int bracketX = DescendantBracketX(*node.parent, layout, metrics.bracketGap);
      lines.push_back({stubStart, {bracketX, node.midY}, {bracketX, node.parent->midY}});
    }
  }
  return lines;
}

}  // namespace talvikko
