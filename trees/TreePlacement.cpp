#include "trees/TreePlacement.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "trees/BoxContent.h"

namespace talvikko {
namespace {

// The levels from left to right: ancestors to the left of the person they descend from.
std::vector<int> ColumnOrder(const TreeLayout& layout) {
  std::vector<int> levels;
  auto down = [&](int from, int to) { for (int l = from; l >= to; --l) levels.push_back(l); };
  auto up = [&](int from, int to) { for (int l = from; l <= to; ++l) levels.push_back(l); };
  switch (layout.kind) {
    case TreeKind::Ancestor: down(layout.levelCount, 1); break;
    case TreeKind::Descendant: up(1, layout.levelCount); break;
    case TreeKind::Combination:
      down(layout.combinationLevel, 1);
      up(layout.combinationLevel + 1, layout.levelCount);
      break;
  }
  return levels;
}

}  // namespace

void Place(TreeNode& node, int top, TreeLayout& layout, DeviceContext& dc) {
  for (int level = node.level; level <= layout.levelCount; ++level) top = std::max(top, layout.NextFree(level));
  node.top = top;

  const std::vector<BoxLine> lines = NodeContent(node, layout);
  int& columnWidth = layout.Column(node.level);
  node.nameWidth = 0;
  node.lineHeight = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Size extent = dc.TextExtent(lines[i].text);
    columnWidth = std::max(columnWidth, extent.cx);
    if (i == 0 && lines[i].item == kNameItem) node.nameWidth = extent.cx;
    node.lineHeight = extent.cy;
  }
  node.height = (static_cast<int>(lines.size()) + 1) * node.lineHeight;
  node.midY = node.top + node.lineHeight / 2;
  layout.NextFree(node.level) = node.top + node.height;

  for (auto& sub : node.subNodes) Place(*sub, node.top, layout, dc);
}

std::optional<int> Adjust(TreeNode& node, int parentTop, int candidate, TreeLayout& layout) {
  node.notAligned = false;
  int c = layout.NextFree(node.level);
  if (parentTop == node.top) {
    c = std::max(c, candidate);
  } else {
    node.notAligned = true;
  }
  if (node.subNodes.empty()) return SetTop(node, c, layout);

  std::optional<int> last;
  for (auto& sub : node.subNodes) {
    if (const std::optional<int> r = Adjust(*sub, node.top, c, layout)) last = SetTop(node, *r, layout);
  }
  return last;
}

std::optional<int> SetTop(TreeNode& node, int value, TreeLayout& layout) {
  node.top = value;
  layout.NextFree(node.level) = node.top + node.height;
  node.midY = node.top + node.lineHeight / 2;
  if (node.notAligned) return std::nullopt;
  return value;
}

int ArrangeColumns(TreeLayout& layout, int leftMargin, int columnSpacing) {
  int x = leftMargin;
  for (int level : ColumnOrder(layout)) {
    const int width = layout.Column(level);
    layout.Column(level) = x;
    x += width + columnSpacing;
  }
  return x - columnSpacing;
}

int TotalHeight(const TreeLayout& layout) {
  return layout.nextFree.empty() ? 0 : *std::max_element(layout.nextFree.begin(), layout.nextFree.end());
}

TreeExtent LayOutTree(TreeNode& root, TreeLayout& layout, DeviceContext& dc, const LogFont& font,
                      const TreeMetrics& metrics) {
  std::fill(layout.nextFree.begin(), layout.nextFree.end(), metrics.firstFree);
  std::fill(layout.column.begin(), layout.column.end(), 0);
  {
    const SelectedFont selected(dc, font);
    Place(root, 0, layout, dc);
    std::fill(layout.nextFree.begin(), layout.nextFree.end(), metrics.topMargin);
    Adjust(root, kAdjustStart, kAdjustStart, layout);
  }
  const int width = ArrangeColumns(layout, metrics.leftMargin, metrics.columnSpacing);
  return {width, TotalHeight(layout)};
}

}  // namespace talvikko
