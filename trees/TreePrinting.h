#pragma once
// A tree on paper: laid out in the printer's pixels with the tree print font and cut into
// pages, drawn as the preview of its page grid, and printed one page at a time. On paper every
// box is drawn in two passes, its lines and connectors in the normal weight and then its name
// in bold; the preview draws both passes in the normal weight, the names in red.

#include <memory>

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"
#include "trees/TreeLayout.h"
#include "trees/TreeMetrics.h"
#include "trees/TreePages.h"

namespace talvikko {

struct TreePrintLayout {
  double pixelsPerMmAcross = 1;
  double pixelsPerMmDown = 1;
  TreeMetrics metrics{};
  int treeWidth = 0;
  int treeHeight = 0;
  PageGrid grid;
};

// Lays the tree out on the printer's context in the bold of the tree print font with the
// metrics of paper and cuts it into pages as large as the printable area less the width and
// height of an "M".
TreePrintLayout LayOutForPrinter(TreeLayout& layout, DeviceContext& printer, const LogFont& font);

// The preview on the screen's context: the numbered pages with their shadow, then the tree
// across them, kept inside them, in a copy of the font scaled to the preview.
void DrawTreePreview(DeviceContext& dc, const TreeLayout& layout, const TreePrintLayout& print, const PagePreview& preview,
                     const LogFont& font);

// Page p of the grid on the page's context.
void PrintTreePage(DeviceContext& dc, const TreeLayout& layout, const TreePrintLayout& print, int page, const LogFont& font);

}  // namespace talvikko
