/*
 * Draws a printout on screen by running the print engine on a context switched to preview mode,
 * and works out the page count. SetPreviewScales has to run first, since the paper size and the
 * screen font both come from its scales. PaintPreview then draws sheet after sheet, hands their
 * number to CountPages and stores the result in the context, where InformationText reads it.
 */
#include "printouts/Preview.h"

#include <algorithm>

#include "printouts/ListPrintout.h"
#include "printouts/PrintList.h"
#include "printouts/PrintoutKinds.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

constexpr int kPaperMarginMm = 6;
// From this many pages on, a list printout's count is estimated from where the preview stopped.
constexpr int kEstimateFrom = 24;

}  // namespace

void SetPreviewScales(PrintContext& context, int clientWidth) {
  // A client narrower than the two gaps still leaves one pixel, so the scale stays above zero.
  const double room = std::max(1, clientWidth - 2 * kPreviewGap);
  // The divisor is the whole sheet in printer pixels. With 2000 pixels at 10 per mm and a client
  // 1100 wide, 1060 / (2000 + 120) gives 0.5.
  context.horizontalScale = room / (context.horizontalResolution + 2 * kPaperMarginMm * context.ph);
  context.verticalScale = context.horizontalScale * context.pv / context.ph;
}

PaperGeometry PreviewPaper(const PrintContext& c) {
  PaperGeometry paper;
  paper.marginX = RoundHalfAway(kPaperMarginMm * c.ph * c.horizontalScale);
  paper.marginY = RoundHalfAway(kPaperMarginMm * c.pv * c.verticalScale);
  paper.width = RoundHalfAway(c.horizontalResolution * c.horizontalScale) + 2 * paper.marginX;
  paper.height = RoundHalfAway(c.verticalResolution * c.verticalScale) + 2 * paper.marginY;
  return paper;
}

LogFont PreviewFont(const LogFont& printFont, double verticalScale) {
  LogFont font = printFont;
  // The cast cuts toward zero: -50 at 0.53 gives -26, and -1 at 0.5 gives 0, which becomes -1
  // because a font height of 0 would select a default size.
  const int height = static_cast<int>(printFont.height * verticalScale);
  font.height = static_cast<int16_t>(height >= 0 ? -1 : std::max(height, -32768));
  return font;
}

PreviewPages PaintPreview(DeviceContext& dc, PrintContext& context, const LogFont& printFont) {
  const PaperGeometry paper = PreviewPaper(context);
  context.pageLeft = paper.marginX + kPreviewGap;
  context.previewFlag = true;
  context.previewContext = &dc;
  context.lineHeight = PrintLineHeight(printFont);
  ListPrintout printout(context, PreviewFont(printFont, context.verticalScale));
  printout.StartPrinting();
  PreviewPages shown;
  for (int page = 1;; ++page) {
    // For a paper height of 800 the first sheet starts at 20, the second at 840.
    const int top = (page - 1) * (paper.height + kPreviewGap) + kPreviewGap;
    {
      const SelectedPen pen(dc, Pen{PenStyle::Solid, 1, kBlack});
      const SelectedBrush brush(dc, Brush::Solid(kWhite));
      dc.Rectangle(kPreviewGap, top, kPreviewGap + paper.width, top + paper.height);
    }
    context.pageTop = top + paper.marginY;
    printout.RenderPage(page);
    shown.pages = page;
    shown.bottom = top + paper.height;
    if (!printout.MorePagesFollow()) break;
  }
  context.pageCount = CountPages(context, shown.pages);
  printout.FinishPrinting();
  context.previewFlag = false;
  context.previewContext = nullptr;
  return shown;
}

int CountPages(const PrintContext& context, int pagesShown) {
  const int items = context.printList ? context.printList->count() : 0;
  const PrintoutKind* kind = FindPrintoutKind(context.printoutType);
  switch (kind ? kind->pageCount : PageCountRule::OnePage) {
    case PageCountRule::OnePerItem:
      // A sheet that runs over its page takes more: a preview that ended before its limit
      // has produced them all.
      if (pagesShown < ListPrintout::kPreviewPages) return std::max(1, pagesShown);
      // A preview that reached its limit may show only a part, so the item count is used when it
      // is the larger number.
      return std::max(items, pagesShown);
    case PageCountRule::FromPreview:
      if (pagesShown < kEstimateFrom) return pagesShown;
      // Scales the sheets shown by the share of the list reached: 24 sheets at item 50 of 100 give
      // 48.
      return RoundHalfAway(static_cast<double>(items) / std::max(1, context.currentItem) * pagesShown);
    case PageCountRule::OnePage: break;
  }
  return 1;
}

std::string InformationText(const PrintContext& context) {
  std::string text = LoadText(text_id::kInfoConsistsOf) + std::to_string(context.pageCount) + LoadText(text_id::kInfoPages);
  if (context.printoutType < printout_type::kStatistics) {
    const int items = context.printList ? context.printList->count() : 0;
    text += LoadText(text_id::kInfoCovers) + std::to_string(items) + LoadText(text_id::kInfoPersons) + "\r\n";
    if (context.pageCount > ListPrintout::kPreviewPages) text += LoadText(text_id::kInfoPreviewLimit);
  }
  return text;
}

}  // namespace talvikko
