/*
 * Converts between three measures: tree pixels, scroll units, and overview pixels, which are tree
 * pixels times the scale. ViewRectangle turns a scroll position into an overview rectangle,
 * DraggedView moves that rectangle, and ScrollOfView turns it back. The scale therefore has to be
 * the same on the way there and back.
 */
#include "trees/TreeView.h"

#include <algorithm>
#include <cmath>

namespace talvikko {
namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

LogFont TreeFont() { return LogFont::Make(-14, 700, "ARIAL"); }

LogFont OverviewFont(double scale) {
  LogFont font = TreeFont();
  const int height = static_cast<int>(font.height * scale);
  // Truncation gives 0 once the scale is below 1/14, and -1 then stands in. A scale of 0.5 gives
  // -7.
  font.height = static_cast<int16_t>(height >= 0 ? -1 : height);
  return font;
}

double OverviewScale(Size client, Size tree) {
  const double down = static_cast<double>(std::max(client.cy, 1)) / std::max(tree.cy, 1);
  const double across = static_cast<double>(std::max(client.cx, 1)) / std::max(tree.cx, 1);
  return std::min(down, across);
}

Point DetailScrollRange(Size tree, Size client) {
  // Rounds up: a tree 1020 wide in a client 800 wide has 220 pixels hidden, and (220 + 49) / 50
  // gives 5 units.
  auto range = [](int extent, int window, int unit) { return std::max(0, (extent - window + unit - 1) / unit); };
  return {range(tree.cx, client.cx, kTreeScrollUnitX), range(tree.cy, client.cy, kTreeScrollUnitY)};
}

Rect ViewRectangle(Point scroll, Size client, double scale) {
  const int left = Round(scroll.x * kTreeScrollUnitX * scale);
  const int top = Round(scroll.y * kTreeScrollUnitY * scale);
  return {left, top, left + Round(client.cx * scale), top + Round(client.cy * scale)};
}

Rect DraggedView(Rect view, Point by, Size client) {
  auto shift = [&view](int dx, int dy) {
    view.left += dx;
    view.right += dx;
    view.top += dy;
    view.bottom += dy;
  };
  shift(by.x, by.y);
  if (view.right > client.cx) shift(client.cx - view.right, 0);
  if (view.bottom > client.cy) shift(0, client.cy - view.bottom);
  if (view.left < 0) shift(-view.left, 0);
  if (view.top < 0) shift(0, -view.top);
  return view;
}

Point ScrollOfView(const Rect& view, double scale) {
  return {Round(view.left / scale / kTreeScrollUnitX), Round(view.top / scale) / kTreeScrollUnitY};
}

Point CentringScroll(const Rect& box, Size client) {
  // Negative for a box near the origin: edges 0 and 100 in a client 800 wide give -7.
  return {Round((box.left + box.right - client.cx) / 2.0 / kTreeScrollUnitX),
          Round((box.top + box.bottom - client.cy) / 2.0 / kTreeScrollUnitY)};
}

}  // namespace talvikko
