#pragma once
// The preview of a printout: its pages as sheets of paper (the printable area with 6 mm on
// every side) as wide as the window less 20 pixels on each side, one below the other, drawn
// by the print engine at the window's scale; and the page count the preview gives.

#include <string>

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"
#include "printouts/PrintContext.h"

namespace talvikko {

inline constexpr int kPreviewGap = 20;  // pixels around and between the sheets

// The scales for a client area of that width, from the printer metrics in the context: a
// sheet as wide as the client less 2 x 20 pixels, in the printer's proportions.
void SetPreviewScales(PrintContext& context, int clientWidth);

struct PaperGeometry {
  int marginX = 0, marginY = 0;  // the 6 mm around the printable area, in screen pixels
  int width = 0, height = 0;
};
PaperGeometry PreviewPaper(const PrintContext& context);

// The print font for the screen: its height times the vertical scale, truncated, and -1 when
// that is not negative.
LogFont PreviewFont(const LogFont& printFont, double verticalScale);

struct PreviewPages {
  int pages = 0;   // the sheets drawn
  int bottom = 0;  // the lowest pixel the last sheet reaches
};

// Paints the sheets of the context's printout and the pages on them onto dc (at most 25);
// sets the context's page count. The engine draws only the texts of the lines that meet the
// device context's clip box.
PreviewPages PaintPreview(DeviceContext& dc, PrintContext& context, const LogFont& printFont);

// The page count the information reports for the preview's pages.
int CountPages(const PrintContext& context, int pagesShown);

// The information dialog's text for the context's page count.
std::string InformationText(const PrintContext& context);

}  // namespace talvikko
