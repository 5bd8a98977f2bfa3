/*
 * Cuts a laid-out tree into a grid of pages and works out the shift for printing one page and the
 * geometry of the on-screen preview. CutIntoPages comes first, as the others need its grid, whose
 * sizes and counts are at least 1. PreviewOfGrid then gives the scale and origin for the page
 * outlines and the shadow.
 */
#include "trees/TreePages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace talvikko {
namespace {

// The smallest n with n x page >= length, at least 1.
int64_t PagesFor(int length, int page) {
  // Rounds up: 2100 on pages of 1000 gives 3099 / 1000 = 3. The sum is 64-bit because it could
  // overflow an int.
  return std::max<int64_t>(1, (static_cast<int64_t>(length) + page - 1) / page);
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

PageGrid CutIntoPages(int treeWidth, int treeHeight, int pageWidth, int pageHeight) {
  PageGrid grid;
  grid.pageWidth = std::max(1, pageWidth);
  grid.pageHeight = std::max(1, pageHeight);
  int64_t across = PagesFor(treeWidth, grid.pageWidth);
  int64_t down = PagesFor(treeHeight, grid.pageHeight);
  if (across * down > kMaxTreePages) {
    grid.cut = true;
    across = std::min<int64_t>(across, kMaxTreePages);
    // For 200 by 200 pages this gives 32767 / 200 = 163 rows; across never exceeds the limit, so
    // at least one row remains.
    down = kMaxTreePages / across;
  }
  grid.across = static_cast<int>(across);
  grid.down = static_cast<int>(down);
  return grid;
}

TreeMapping PageMapping(const PageGrid& grid, int page) {
  // With 3 pages across, page 5 has column 1 and row 1, both counted from 0.
  const int column = (page - 1) % grid.across;
  const int row = (page - 1) / grid.across;
  return {1.0, 1.0, -column * grid.pageWidth, -row * grid.pageHeight};
}

PagePreview PreviewOfGrid(const PageGrid& grid, Size client, double pixelsPerMmAcross, double pixelsPerMmDown) {
  const int pageWidthMm = std::max(1, Round(grid.pageWidth / pixelsPerMmAcross));
  const int pageHeightMm = std::max(1, Round(grid.pageHeight / pixelsPerMmDown));
  const double gridWidth = static_cast<double>(grid.across) * pageWidthMm;
  const double gridHeight = static_cast<double>(grid.down) * pageHeightMm;
  // A client area of less than 40 pixels leaves no room: the grid shrinks to nothing.
  const double s = std::max(0.0, std::min((client.cx - 40) / gridWidth, (client.cy - 40) / gridHeight));
  PagePreview preview;
  preview.width = Round(gridWidth * s);
  preview.height = Round(gridHeight * s);
  preview.originX = (client.cx - preview.width) / 2 - 5;
  preview.originY = (client.cy - preview.height) / 2 - 5;
  // Derived from the rounded width rather than s, so the scaled pages together fill exactly that
  // width.
  preview.scaleX = static_cast<double>(preview.width) / (static_cast<double>(grid.across) * grid.pageWidth);
  preview.scaleY = static_cast<double>(preview.height) / (static_cast<double>(grid.down) * grid.pageHeight);
  return preview;
}

Rect PreviewPageRectangle(const PageGrid& grid, const PagePreview& p, int row, int column) {
  const double w = grid.pageWidth * p.scaleX;
  const double h = grid.pageHeight * p.scaleY;
  // A page's right edge uses the same formula as its right neighbour's left edge, so rounding
  // leaves no gap.
  return {Round(w * (column - 1) + p.originX), Round(h * (row - 1) + p.originY), Round(w * column + p.originX),
          Round(h * row + p.originY)};
}

PreviewShadow PreviewShadowOf(const PageGrid& grid, const PagePreview& p) {
  const int right = Round(grid.pageWidth * p.scaleX * grid.across + p.originX + 10);
  const int bottom = Round(grid.pageHeight * p.scaleY * grid.down + p.originY);
  return {{p.originX + 10, bottom, right, bottom + 10}, {right - 10, p.originY + 10, right, bottom}};
}

}  // namespace talvikko
