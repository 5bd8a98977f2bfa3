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

// The measurements of one box. Boxes of the same person have the same lines, so each person
// is measured once per layout however often the tree shows them.
struct Measured {
  bool done = false;
  int lines = 0;
  int width = 0;  // of the widest line
  int nameWidth = 0;
  int lineHeight = 0;
};

class BoxMeasurer {
 public:
  BoxMeasurer(const TreeLayout& layout, DeviceContext& dc)
      : layout_(layout), dc_(dc), persons_(static_cast<std::size_t>(layout.db.persons.count()) + 1) {}

  const Measured& Of(const TreeNode& node) {
    Measured& m = persons_.at(static_cast<std::size_t>(node.person));
    if (m.done) return m;
    const std::vector<BoxLine> lines = NodeContent(node, layout_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Size extent = dc_.TextExtent(lines[i].text);
      m.width = std::max(m.width, extent.cx);
      if (i == 0 && lines[i].item == kNameItem) m.nameWidth = extent.cx;
      m.lineHeight = extent.cy;
    }
    m.lines = static_cast<int>(lines.size());
    m.done = true;
    return m;
  }

 private:
  const TreeLayout& layout_;
  DeviceContext& dc_;
  std::vector<Measured> persons_;
};

// A node of pass 1 whose subtree is still being placed. Pass 1 puts a box below everything
// in its own and all deeper columns. For a sub-node that is the lower of two places: its
// parent's top, which was itself below all of that, and the lowest box in the subtree of the
// sub-node before it when that one stands in the same column, the only boxes placed in those
// columns since (each subtree lies below the one before it). Carrying these values along
// saves looking at every deeper level for every box.
struct OpenNode {
  int index;
  int lowest;        // the lowest box bottom of the subtree so far
  int lastLevel;     // the level of the last sub-node whose subtree is done, 0 for none
  int lastLowest;    // the lowest box bottom of that subtree
};

}  // namespace

void Place(TreeNode& node, int top, TreeLayout& layout, DeviceContext& dc) {
  for (int level = node.level; level <= layout.levelCount; ++level) top = std::max(top, layout.NextFree(level));
  BoxMeasurer measurer(layout, dc);
  std::vector<OpenNode> open;
  auto close = [&] {
    const OpenNode done = open.back();
    open.pop_back();
    if (open.empty()) return;
    OpenNode& parent = open.back();
    const int level = layout.nodes[static_cast<std::size_t>(done.index)].level;
    parent.lowest = std::max(parent.lowest, done.lowest);
    parent.lastLevel = level;
    parent.lastLowest = done.lowest;
  };

  const int first = layout.IndexOf(node);
  for (int i = first; i < node.subtreeEnd; ++i) {
    TreeNode& box = layout.nodes[static_cast<std::size_t>(i)];
    if (i != first) {
      while (layout.nodes[static_cast<std::size_t>(open.back().index)].subtreeEnd <= i) close();
      const OpenNode& parent = open.back();
      top = layout.nodes[static_cast<std::size_t>(parent.index)].top;
      if (parent.lastLevel == box.level) top = std::max(top, parent.lastLowest);
    }
    box.top = top;
    const Measured& m = measurer.Of(box);
    int& columnWidth = layout.Column(box.level);
    columnWidth = std::max(columnWidth, m.width);
    box.nameWidth = m.nameWidth;
    box.lineHeight = m.lineHeight;
    box.height = (m.lines + 1) * box.lineHeight;
    box.midY = box.top + box.lineHeight / 2;
    layout.NextFree(box.level) = box.top + box.height;
    open.push_back({i, box.top + box.height, 0, 0});
  }
  while (!open.empty()) close();
}

std::optional<int> Adjust(TreeNode& node, int parentTop, int candidate, TreeLayout& layout) {
  // A node whose sub-nodes are being adjusted: the place it offers them and the position
  // its last SetTop gave.
  struct Frame {
    int index;
    int offered;
    std::optional<int> last;
    int nextSubNode;
  };
  auto enter = [&layout](int index, int parentTopNow, int candidateNow) {
    TreeNode& n = layout.nodes[static_cast<std::size_t>(index)];
    n.notAligned = false;
    int c = layout.NextFree(n.level);
    if (parentTopNow == n.top) {
      c = std::max(c, candidateNow);
    } else {
      n.notAligned = true;
    }
    return Frame{index, c, std::nullopt, index + 1};
  };

  std::vector<Frame> stack{enter(layout.IndexOf(node), parentTop, candidate)};
  for (;;) {
    Frame& frame = stack.back();
    TreeNode& n = layout.nodes[static_cast<std::size_t>(frame.index)];
    std::optional<int> result;
    if (n.subNodeCount == 0) {
      result = SetTop(n, frame.offered, layout);
    } else if (frame.nextSubNode < n.subtreeEnd) {
      const int sub = frame.nextSubNode;
      frame.nextSubNode = layout.nodes[static_cast<std::size_t>(sub)].subtreeEnd;
      stack.push_back(enter(sub, n.top, frame.offered));
      continue;
    } else {
      result = frame.last;
    }
    stack.pop_back();
    if (stack.empty()) return result;
    Frame& parent = stack.back();
    if (result) parent.last = SetTop(layout.nodes[static_cast<std::size_t>(parent.index)], *result, layout);
  }
}

std::optional<int> SetTop(TreeNode& node, int value, TreeLayout& layout) {
  node.top = value;
  layout.NextFree(node.level) = node.top + node.height;
  node.midY = node.top + node.lineHeight / 2;
  if (node.notAligned) return std::nullopt;
  return value;
}

int ArrangeColumns(TreeLayout& layout, int leftMargin, int columnSpacing) {
  layout.columnWidth = layout.column;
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

TreeExtent LayOutTree(TreeLayout& layout, DeviceContext& dc, const LogFont& font, const TreeMetrics& metrics) {
  std::fill(layout.nextFree.begin(), layout.nextFree.end(), metrics.firstFree);
  std::fill(layout.column.begin(), layout.column.end(), 0);
  {
    const SelectedFont selected(dc, font);
    Place(layout.Root(), 0, layout, dc);
    std::fill(layout.nextFree.begin(), layout.nextFree.end(), metrics.topMargin);
    Adjust(layout.Root(), kAdjustStart, kAdjustStart, layout);
  }
  const int width = ArrangeColumns(layout, metrics.leftMargin, metrics.columnSpacing);
  layout.boxes.Build(layout, metrics);
  return {width, TotalHeight(layout)};
}

}  // namespace talvikko
