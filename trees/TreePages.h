#pragma once
// The pages a printed tree is cut into: a grid of page-sized windows on the tree laid out in
// printer pixels, numbered row by row, and the small picture of that grid that the tree print
// window shows, with where each page and the tree fall in it.

#include "platform/DeviceContext.h"
#include "trees/TreeDrawing.h"

namespace talvikko {

// Page numbers and page counts are 16-bit signed numbers for the print dialog, so a grid
// holds at most this many pages.
inline constexpr int kMaxTreePages = 32767;

struct PageGrid {
  int pageWidth = 1;   // the part of a page the tree uses, in printer pixels
  int pageHeight = 1;
  int across = 1;
  int down = 1;
  // Fewer pages than the tree needs: the grid was cut to stay within kMaxTreePages, keeping
  // as many rows as fit below the full width (or the leftmost pages of one row).
  bool cut = false;

  int PageCount() const { return across * down; }
};

// The smallest grid of pages of this size that covers a tree of this size, at least one page
// each way, within kMaxTreePages.
PageGrid CutIntoPages(int treeWidth, int treeHeight, int pageWidth, int pageHeight);

// Printing page p (1-based, row by row): the tree shifted so that the page's window on it
// starts at the device origin.
TreeMapping PageMapping(const PageGrid& grid, int page);

// The grid as the window shows it: scaled to fit the client area less 20 pixels on each side,
// in the proportions of the pages in millimetres, centred a little up and to the left to make
// room for its shadow.
struct PagePreview {
  int width = 0;  // the whole grid, in screen pixels
  int height = 0;
  int originX = 0;
  int originY = 0;
  double scaleX = 0;  // screen pixels per printer pixel
  double scaleY = 0;

  // From the tree's printer pixels to the screen.
  TreeMapping Mapping() const { return {scaleX, scaleY, originX, originY}; }
};

PagePreview PreviewOfGrid(const PageGrid& grid, Size client, double pixelsPerMmAcross, double pixelsPerMmDown);

// The outline of the page in the given row and column (both from 1) in the preview.
Rect PreviewPageRectangle(const PageGrid& grid, const PagePreview& preview, int row, int column);

// The grid's shadow: a strip under the grid and one along its right side, both 10 pixels
// wide and set off 10 pixels right and down.
struct PreviewShadow {
  Rect bottom;
  Rect right;
};

PreviewShadow PreviewShadowOf(const PageGrid& grid, const PagePreview& preview);

}  // namespace talvikko
