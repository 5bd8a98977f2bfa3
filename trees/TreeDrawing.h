#pragma once
// Draws a laid-out tree on a device context, node by node and each node before its
// sub-nodes: its box lines, then its connector lines. Only the nodes that meet the context's
// clip box are drawn. The window supplies the context with its font selected, the colours,
// the pen and the mapping from layout units to the device; nothing is measured here.

#include <optional>

#include "platform/DeviceContext.h"
#include "trees/TreeLayout.h"
#include "trees/TreeMetrics.h"

namespace talvikko {

// Layout units to device pixels: x' = round(x * scaleX) + originX, the same for y.
struct TreeMapping {
  double scaleX = 1.0;
  double scaleY = 1.0;
  int originX = 0;
  int originY = 0;
  // Device pixels per layout unit of a text in the selected font: 1 when it is the font the
  // tree was measured in; a scaled copy of that font that cannot shrink with the picture
  // (one pixel is its least height) has more than the scale.
  double textScale = 1.0;

  Point Map(Point p) const;
  // The area of layout units that the device rectangle shows.
  Rect Unmap(const Rect& device) const;
};

// Which lines one drawing puts into each box. Paper draws every tree twice, in two fonts:
// first everything but the names, then the names, which always take the first line there.
enum class BoxLineChoice {
  Content,     // the box content from the first line on, then the connectors (the screen)
  AllButName,  // items 2-15 and the spouses from the second line on, then the connectors
  NameOnly,    // the name on the first line, whatever flag 1 says; no connectors
};

struct TreeStyle {
  BoxLineChoice lines = BoxLineChoice::Content;
  // Text colours set before each line of that sort; none keeps the context's colour.
  std::optional<Colour> nameColour;
  std::optional<Colour> itemColour;
  std::optional<Colour> spouseColour;
  // Selected for the connector lines and restored at the end; none draws them in the
  // context's current pen.
  std::optional<Pen> connectorPen;
};

// The layout must have been laid out (LayOutTree) with these metrics.
void DrawTree(DeviceContext& dc, const TreeLayout& layout, const TreeMetrics& metrics, const TreeMapping& mapping,
              const TreeStyle& style);

}  // namespace talvikko
