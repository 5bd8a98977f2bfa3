#include "trees/TreePrinting.h"

#include <algorithm>
#include <cstdio>

#include "trees/TreeDrawing.h"
#include "trees/TreePlacement.h"

namespace talvikko {
namespace {

constexpr int16_t kNormalWeight = 400;
constexpr int16_t kBoldWeight = 700;

constexpr Colour kPageNumberColour{128, 0, 0};
constexpr Colour kPreviewItemColour{0, 0, 128};
constexpr Colour kPreviewNameColour{255, 0, 0};

LogFont WithWeight(LogFont font, int16_t weight) {
  font.weight = weight;
  return font;
}

double PerMm(int pixels, int millimetres) { return static_cast<double>(pixels) / std::max(1, millimetres); }

// Both passes of a tree on paper or in the preview: everything but the names, then the names.
const TreeStyle kItemsPass{BoxLineChoice::AllButName};
const TreeStyle kNamesPass{BoxLineChoice::NameOnly};

}  // namespace

TreePrintLayout LayOutForPrinter(TreeLayout& layout, DeviceContext& printer, const LogFont& font) {
  // Measured in bold, as the names are printed: the line after a name then starts where the
  // printed name ends, not inside it.
  const LogFont measuring = WithWeight(font, kBoldWeight);
  TreePrintLayout print;
  const int horzRes = printer.DeviceCaps(DeviceCap::HorzRes);
  const int vertRes = printer.DeviceCaps(DeviceCap::VertRes);
  print.pixelsPerMmAcross = PerMm(horzRes, printer.DeviceCaps(DeviceCap::HorzSize));
  print.pixelsPerMmDown = PerMm(vertRes, printer.DeviceCaps(DeviceCap::VertSize));
  Size m;
  {
    const SelectedFont selected(printer, measuring);
    m = printer.TextExtent("M");
  }
  print.metrics = TreePrintMetrics(print.pixelsPerMmAcross, print.pixelsPerMmDown);
  const TreeExtent extent = LayOutTree(layout, printer, measuring, print.metrics);
  print.treeWidth = extent.width;
  print.treeHeight = extent.height;
  print.grid = CutIntoPages(extent.width, extent.height, horzRes - m.cx, vertRes - m.cy);
  return print;
}

void DrawTreePreview(DeviceContext& dc, const TreeLayout& layout, const TreePrintLayout& print, const PagePreview& preview,
                     const LogFont& font) {
  const PageGrid& grid = print.grid;
  dc.SetBkMode(BkMode::Transparent);
  dc.SetTextColour(kPageNumberColour);
  const Rect clip = dc.ClipBox();
  int number = 1;
  for (int row = 1; row <= grid.down; ++row) {
    for (int column = 1; column <= grid.across; ++column, ++number) {
      const Rect page = PreviewPageRectangle(grid, preview, row, column);
      // A page outside the area being repainted would leave no mark.
      if (!Rect{page.left, page.top, page.right + 1, page.bottom + 1}.Intersects(clip)) continue;
      dc.Rectangle(page.left, page.top, page.right, page.bottom);
      char text[16];
      std::snprintf(text, sizeof text, "%3d", number);
      // Kept inside its page, where pages are smaller than their numbers.
      Rect corner = page;
      dc.DrawText(text, corner, kDtSingleLine | kDtLeft);
    }
  }
  const PreviewShadow shadow = PreviewShadowOf(grid, preview);
  dc.FillRect(shadow.bottom, Brush::Solid(kGray));
  dc.FillRect(shadow.right, Brush::Solid(kGray));

  // The tree inside its pages only: a grid cut to the pages that can be numbered leaves part
  // of the tree unprinted, and the preview does not show it either.
  const Rect first = PreviewPageRectangle(grid, preview, 1, 1);
  const Rect last = PreviewPageRectangle(grid, preview, grid.down, grid.across);
  const ClippedTo pages(dc, {first.left, first.top, last.right, last.bottom});
  const LogFont scaled = ScaledFont(WithWeight(font, kNormalWeight), preview.scaleY);
  const SelectedFont selected(dc, scaled);
  TreeMapping mapping = preview.Mapping();
  // The scaled font keeps at least one pixel of height, so its texts may outgrow the picture.
  if (font.height != 0) mapping.textScale = static_cast<double>(scaled.height) / font.height;
  dc.SetTextColour(kPreviewItemColour);
  DrawTree(dc, layout, print.metrics, mapping, kItemsPass);
  dc.SetTextColour(kPreviewNameColour);
  DrawTree(dc, layout, print.metrics, mapping, kNamesPass);
}

void PrintTreePage(DeviceContext& dc, const TreeLayout& layout, const TreePrintLayout& print, int page, const LogFont& font) {
  const TreeMapping mapping = PageMapping(print.grid, page);
  // Texts never hide the connector lines they touch.
  const BkMode mode = dc.SetBkMode(BkMode::Transparent);
  {
    const SelectedFont normal(dc, WithWeight(font, kNormalWeight));
    DrawTree(dc, layout, print.metrics, mapping, kItemsPass);
  }
  {
    const SelectedFont bold(dc, WithWeight(font, kBoldWeight));
    DrawTree(dc, layout, print.metrics, mapping, kNamesPass);
  }
  dc.SetBkMode(mode);
}

}  // namespace talvikko
