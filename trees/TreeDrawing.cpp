/*
 * Draws the visible part of a tree. DrawTree turns the clip box back into layout units, asks the
 * layout's box index which nodes meet it, and has Draw put out each one's texts and connectors
 * through the mapping. The index must therefore have been built for the layout as it now stands.
 * The texts come from a BoxLines cache that lives for one drawing, so a changed person shows at
 * the next one.
 */
#include "trees/TreeDrawing.h"

#include <cmath>
#include <unordered_map>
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
  // Row 0 stays free for the name when the names are drawn separately. With items 1, 3 and 5,
  // Content fills rows 0, 1 and 2, while AllButName puts items 3 and 5 in rows 1 and 2.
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

// Pixels around the clip box that still count as meeting it: a pen's width and the rounding
// of the mapping.
constexpr int kClipMargin = 2;
// A screen font may run wider than the same font measured on the printer.
constexpr double kTextSlack = 1.25;

// The lines of each person's boxes, made once for a drawing: a tree whose ancestors recur shows
// the same persons in many boxes.
class BoxLines {
 public:
  BoxLines(const TreeLayout& layout, BoxLineChoice choice) : layout_(layout), choice_(choice) {}

  // The person's number is enough as a key because flags and choice stay the same throughout a
  // drawing. References into an unordered_map survive later insertions, so the result stays good
  // while other boxes are added.
  const std::vector<RowLine>& Of(const TreeNode& node) {
    auto found = persons_.find(node.person);
    if (found == persons_.end()) found = persons_.emplace(node.person, LinesToDraw(node, layout_, choice_)).first;
    return found->second;
  }

 private:
  const TreeLayout& layout_;
  BoxLineChoice choice_;
  std::unordered_map<int, std::vector<RowLine>> persons_;
};

void Draw(DeviceContext& dc, const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics,
          const TreeMapping& mapping, const TreeStyle& style, BoxLines& lines) {
  const int x = layout.Column(node.level);
  for (const RowLine& r : lines.Of(node)) {
    if (r.line.text.empty()) continue;
    if (const auto& colour = ColourOf(style, r.line.item)) dc.SetTextColour(*colour);
    const Point at = mapping.Map({x, node.top + r.row * node.lineHeight});
    dc.TextOut(at.x, at.y, r.line.text);
  }
  if (style.lines == BoxLineChoice::NameOnly) return;
  VisitConnectorLines(node, layout, metrics, [&](std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& point : points) {
      const Point p = mapping.Map(point);
      if (first) {
        dc.MoveTo(p.x, p.y);
      } else {
        dc.LineTo(p.x, p.y);
      }
      first = false;
    }
  });
}

}  // namespace

// Rounding comes before the origin is added, so a moved origin shifts everything by the same whole
// pixels: 5 at scale 0.5 with origin 10 gives 3 + 10 = 13.
Point TreeMapping::Map(Point p) const {
  return {static_cast<int>(std::lround(p.x * scaleX)) + originX, static_cast<int>(std::lround(p.y * scaleY)) + originY};
}

// Edges round outwards, with one unit more at right and bottom, so that nothing partly shown is
// missed. At scale 2 and origin 0, device 10 to 21 becomes 5 to 12. The scales must be above zero.
Rect TreeMapping::Unmap(const Rect& device) const {
  auto back = [](int v, int origin, double scale, bool up) {
    const double u = (v - origin) / scale;
    return static_cast<int>(up ? std::ceil(u) : std::floor(u));
  };
  return {back(device.left, originX, scaleX, false), back(device.top, originY, scaleY, false),
          back(device.right, originX, scaleX, true) + 1, back(device.bottom, originY, scaleY, true) + 1};
}

void DrawTree(DeviceContext& dc, const TreeLayout& layout, const TreeMetrics& metrics, const TreeMapping& mapping,
              const TreeStyle& style) {
  Rect clip = dc.ClipBox();
  clip = {clip.left - kClipMargin, clip.top - kClipMargin, clip.right + kClipMargin, clip.bottom + kClipMargin};
  // Divides the text's scale by the picture's to get the growth in layout units: a text scale of
  // 0.2 in a picture at 0.1 gives 0.2 * 1.25 / 0.1 = 2.5.
  const TextGrowth growth{mapping.textScale * kTextSlack / mapping.scaleX, mapping.textScale * kTextSlack / mapping.scaleY};
  // Declared outside the if so that the pen stays selected until all nodes are drawn.
  std::optional<SelectedPen> pen;
  if (style.connectorPen) pen.emplace(dc, *style.connectorPen);
  BoxLines lines(layout, style.lines);
  for (int index : layout.boxes.NodesMeeting(layout, mapping.Unmap(clip), growth))
    Draw(dc, layout.nodes[static_cast<std::size_t>(index)], layout, metrics, mapping, style, lines);
}

}  // namespace talvikko
