#include "trees/TreeDrawing.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "trees/BoxContent.h"
#include "trees/Connectors.h"

namespace talvikko {
namespace {

// A box line with the row (from 0) it takes in the box.
struct RowLine {
  int row;
  BoxLine line;
};

std::vector<RowLine> LinesToDraw(const TreeNode& node, const TreeLayout& layout, BoxLineChoice choice) {
  std::vector<RowLine> rows;
  if (choice == BoxLineChoice::NameOnly) {
    if (const Person* person = LivePersonByNumber(layout.db, node.person))
      rows.push_back({0, {kNameItem, ItemText(*person, kNameItem, true)}});
    return rows;
  }
  int row = choice == BoxLineChoice::Content ? 0 : 1;
  for (BoxLine& line : NodeContent(node, layout)) {
    if (choice == BoxLineChoice::AllButName && line.item == kNameItem) continue;
    rows.push_back({row++, std::move(line)});
  }
  return rows;
}

const std::optional<Colour>& ColourOf(const TreeStyle& style, int item) {
  if (item == kNameItem) return style.nameColour;
  return item == kSpouseItem ? style.spouseColour : style.itemColour;
}

class TreePainter {
 public:
  TreePainter(DeviceContext& dc, const TreeLayout& layout, const TreeMetrics& metrics, const TreeMapping& mapping,
              const TreeStyle& style)
      : dc_(dc), layout_(layout), metrics_(metrics), mapping_(mapping), style_(style) {}

  void Draw(const TreeNode& node) {
    const int x = layout_.Column(node.level);
    for (const RowLine& r : LinesToDraw(node, layout_, style_.lines)) {
      if (r.line.text.empty()) continue;
      if (const auto& colour = ColourOf(style_, r.line.item)) dc_.SetTextColour(*colour);
      const Point at = mapping_.Map({x, node.top + r.row * node.lineHeight});
      dc_.TextOut(at.x, at.y, r.line.text);
    }
    if (style_.lines != BoxLineChoice::NameOnly) {
      for (const Polyline& line : ConnectorLines(node, layout_, metrics_)) DrawPolyline(line);
    }
    for (const auto& sub : node.subNodes) Draw(*sub);
  }

 private:
  void DrawPolyline(const Polyline& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Point p = mapping_.Map(line[i]);
      if (i == 0) {
        dc_.MoveTo(p.x, p.y);
      } else {
        dc_.LineTo(p.x, p.y);
      }
    }
  }

  DeviceContext& dc_;
  const TreeLayout& layout_;
  const TreeMetrics& metrics_;
  const TreeMapping& mapping_;
  const TreeStyle& style_;
};

}  // namespace

Point TreeMapping::Map(Point p) const {
  return {static_cast<int>(std::lround(p.x * scaleX)) + originX, static_cast<int>(std::lround(p.y * scaleY)) + originY};
}

void DrawTree(DeviceContext& dc, const TreeNode& root, const TreeLayout& layout, const TreeMetrics& metrics,
              const TreeMapping& mapping, const TreeStyle& style) {
  std::optional<SelectedPen> pen;
  if (style.connectorPen) pen.emplace(dc, *style.connectorPen);
  TreePainter(dc, layout, metrics, mapping, style).Draw(root);
}

}  // namespace talvikko
