#pragma once
// Which boxes of a laid-out tree meet an area: each node's extent (its text lines and its
// connector lines, in layout units) and, per column, the nodes in order of their upper edge
// with the lowest edge reached so far. A repaint of one screenful of a tree of any size then
// looks at the few boxes it shows, not at all of them.

#include <vector>

#include "platform/DeviceContext.h"

namespace talvikko {

struct TreeLayout;
struct TreeMetrics;

// How much larger than measured the texts of a drawing are, against the mapping of the
// layout: a scaled-down picture whose font cannot shrink below one pixel has texts wider and
// taller than their scaled boxes. 1 when the texts scale with the picture.
struct TextGrowth {
  double across = 1.0;
  double down = 1.0;
};

class BoxIndex {
 public:
  // Indexes the tree as the layout has placed it, with the metrics its lines are drawn with.
  void Build(const TreeLayout& layout, const TreeMetrics& metrics);

  // The indices, in tree order, of the nodes whose lines or texts may meet the area (layout
  // units), with the texts grown from their top-left corner.
  std::vector<int> NodesMeeting(const TreeLayout& layout, const Rect& area, TextGrowth growth = {}) const;

 private:
  struct Column {
    int level = 0;
    int left = 0, right = 0;  // across everything the column's nodes draw
    int tallestText = 0;      // the highest box without its blank line
    std::vector<int> nodes;   // in order of the upper edge of their extent
    std::vector<int> lowest;  // the lowest lower edge among nodes[0..i]
  };

  std::vector<Rect> extents_;  // by node index
  std::vector<Column> columns_;
};

}  // namespace talvikko
