/*
 * Narrows a whole tree down to the nodes an area can touch. Build first works out each node's
 * extent from its text and connector lines, then sorts the nodes into columns with a running
 * lowest edge. NodesMeeting discards whole columns by their sides, cuts the rest down by two
 * binary searches and tests what remains one by one. The extents are copies, so Build has to run
 * again after the layout changes.
 */
#include "trees/BoxIndex.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "trees/Connectors.h"
#include "trees/TreeLayout.h"

namespace talvikko {
namespace {

// Right and bottom edges lie just outside the rectangle, hence the + 1: taking in the point (5, 7)
// needs right at least 6 and bottom at least 8.
void Include(Rect& r, int x, int y) {
  r.left = std::min(r.left, x);
  r.top = std::min(r.top, y);
  r.right = std::max(r.right, x + 1);
  r.bottom = std::max(r.bottom, y + 1);
}

// A box's height counts one blank line, which holds no text and is left out here.
int TextHeight(const TreeNode& node) { return node.height - node.lineHeight; }

// The node's text lines, grown from their top-left corner; the column's width stands for the
// width of each box in it.
Rect TextArea(const TreeNode& node, const TreeLayout& layout, TextGrowth growth) {
  const int x = layout.Column(node.level);
  const auto across = static_cast<int>(std::ceil(layout.ColumnWidth(node.level) * growth.across));
  const auto down = static_cast<int>(std::ceil(TextHeight(node) * growth.down));
  return {x, node.top, x + across, node.top + down};
}

}  // namespace

void BoxIndex::Build(const TreeLayout& layout, const TreeMetrics& metrics) {
  const std::size_t count = layout.nodes.size();
  extents_.assign(count, {});
  columns_.assign(static_cast<std::size_t>(layout.levelCount), {});
  std::vector<int> perLevel(static_cast<std::size_t>(layout.levelCount), 0);
  for (std::size_t i = 0; i < count; ++i) {
    const TreeNode& node = layout.nodes[i];
    Rect extent = TextArea(node, layout, {});
    // Without text the rectangle shrinks to a point, so the box does not claim the column's width;
    // including midY next makes it one unit wide.
    if (extent.IsEmpty()) extent = {extent.left, node.top, extent.left, node.top};
    Include(extent, extent.left, node.midY);
    VisitConnectorLines(node, layout, metrics, [&extent](std::initializer_list<Point> points) {
      for (const Point& p : points) Include(extent, p.x, p.y);
    });
    extents_[i] = extent;
    ++perLevel[static_cast<std::size_t>(node.level - 1)];
  }

  for (int level = 1; level <= layout.levelCount; ++level) {
    Column& column = columns_[static_cast<std::size_t>(level - 1)];
    column.level = level;
    // These start values give way to the first node's edges; a column without nodes keeps them,
    // and NodesMeeting skips it before reading them.
    column.left = INT_MAX;
    column.right = INT_MIN;
    column.nodes.reserve(static_cast<std::size_t>(perLevel[static_cast<std::size_t>(level - 1)]));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const TreeNode& node = layout.nodes[i];
    Column& column = columns_[static_cast<std::size_t>(node.level - 1)];
    column.nodes.push_back(static_cast<int>(i));
    column.left = std::min(column.left, extents_[i].left);
    column.right = std::max(column.right, extents_[i].right);
    column.tallestText = std::max(column.tallestText, TextHeight(node));
  }

  // Boxes of one column follow each other down the page in tree order, so the order by upper
  // edge is nearly always there already.
  auto higher = [this](int a, int b) { return extents_[static_cast<std::size_t>(a)].top < extents_[static_cast<std::size_t>(b)].top; };
  for (Column& column : columns_) {
    if (!std::is_sorted(column.nodes.begin(), column.nodes.end(), higher))
      std::stable_sort(column.nodes.begin(), column.nodes.end(), higher);
    column.lowest.resize(column.nodes.size());
    int lowest = INT_MIN;
    for (std::size_t k = 0; k < column.nodes.size(); ++k) {
      // Taking the maximum so far makes the values never fall, which the binary search in
      // NodesMeeting needs: lower edges 10, 40, 20, 70 are stored as 10, 40, 40, 70.
      lowest = std::max(lowest, extents_[static_cast<std::size_t>(column.nodes[k])].bottom);
      column.lowest[k] = lowest;
    }
  }
}

std::vector<int> BoxIndex::NodesMeeting(const TreeLayout& layout, const Rect& area, TextGrowth growth) const {
  // Growth below 1 counts as 1, so reach cannot turn negative.
  growth.across = std::max(growth.across, 1.0);
  growth.down = std::max(growth.down, 1.0);
  const bool grown = growth.across > 1.0 || growth.down > 1.0;
  std::vector<int> found;
  for (const Column& column : columns_) {
    if (column.nodes.empty()) continue;
    const int textRight = layout.Column(column.level) +
                          static_cast<int>(std::ceil(layout.ColumnWidth(column.level) * growth.across));
    if (column.left >= area.right || std::max(column.right, textRight) <= area.left) continue;
    // A grown text reaches at most this much further down than the node's extent.
    const int reach = static_cast<int>(std::ceil(column.tallestText * (growth.down - 1.0)));
    // Nodes before first end too high even with grown text. With stored values 10, 40, 40, 70, an
    // area from 30 down and no reach, the search starts at the second node; the third, really
    // ending at 20, falls to the test in the loop.
    const auto first = std::upper_bound(column.lowest.begin(), column.lowest.end(), area.top - reach);
    // Growing a text leaves its upper edge in place, so this cut holds for grown texts too.
    const auto last = std::partition_point(column.nodes.begin(), column.nodes.end(), [&](int i) {
      return extents_[static_cast<std::size_t>(i)].top < area.bottom;
    });
    for (auto it = column.nodes.begin() + (first - column.lowest.begin()); it < last; ++it) {
      const TreeNode& node = layout.nodes[static_cast<std::size_t>(*it)];
      if (extents_[static_cast<std::size_t>(*it)].Intersects(area) ||
          (grown && TextArea(node, layout, growth).Intersects(area))) {
        found.push_back(*it);
      }
    }
  }
  // The nodes were found column by column; sorting the indices brings back tree order. Each node
  // is in one column, so none appears twice.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace talvikko
