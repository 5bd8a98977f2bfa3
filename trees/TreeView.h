#pragma once
// The geometry of a tree window's two modes: the scale that fits the whole tree into the
// client area, the view rectangle that marks in the overview what detail mode shows, how a
// drag moves it, and where detail mode scrolls to from it. All in whole pixels and scroll
// units, as the window uses them.

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"

namespace talvikko {

// The scroller's unit: 50 pixels across, 12 down.
inline constexpr int kTreeScrollUnitX = 50;
inline constexpr int kTreeScrollUnitY = 12;

// The tree font: bold Arial of character height 14, a fixed description, not a setting.
LogFont TreeFont();
// The tree font for the overview: height trunc(-14 x scale), but at least 1 pixel high.
LogFont OverviewFont(double scale);

// The smaller of the two ratios client / tree, so the whole tree fits; above 1 for a tree
// smaller than the window. An empty client or tree counts as 1 pixel.
double OverviewScale(Size client, Size tree);

// Detail mode's scroll range: the furthest position, in whole units, that brings the tree's
// right and bottom edges into the client area, so the scroller never shows only blank
// beyond the tree; 0 in a direction where the whole tree fits.
Point DetailScrollRange(Size tree, Size client);

// The part of the tree that detail mode shows at this scroll position, in overview pixels.
Rect ViewRectangle(Point scroll, Size client, double scale);

// The view rectangle moved by a drag and kept inside the client area: first off the right
// and bottom edges, then off the left and top ones, so a rectangle larger than the client
// ends up at the top-left corner.
Rect DraggedView(Rect view, Point by, Size client);

// The scroll position detail mode takes for the view rectangle: across rounded in units,
// down rounded in pixels and then cut to whole units.
Point ScrollOfView(const Rect& view, double scale);

// The scroll position that puts the middle of the box in the middle of the client area; the
// scroller then keeps it within its range.
Point CentringScroll(const Rect& box, Size client);

}  // namespace talvikko
