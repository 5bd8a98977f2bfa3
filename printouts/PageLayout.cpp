#include "printouts/PageLayout.h"

#include "printouts/ListPrintout.h"

namespace talvikko {

void ListLayout::RenderPage(ListPrintout& printout, int page) {
  printout.BeginPage();
  StartPage(printout, page);
  const int count = printout.ItemCount();
  bool finished = true;
  while (finished && printout.context().currentItem <= count) {
    finished = ProduceItem(printout, printout.context().currentItem);
    if (finished) printout.ItemFinished();
  }
  if (finished && EndList(printout)) {
    printout.SetDone();
    return;
  }
  // From page 2 on every page starts alike, so one on which the item found no room for a
  // single line would be followed by as many more: the printout ends there.
  if (printout.PreviewLimitReached(page) || (page > 1 && !printout.PageProducedLines())) printout.SetDone();
}

void SheetLayout::RenderPage(ListPrintout& printout, int page) {
  printout.BeginPage();
  StartPage(printout, page);
  const int item = printout.context().currentItem;
  if (item > printout.ItemCount()) {  // nothing to print: one empty page
    printout.SetDone();
    return;
  }
  if (!ProduceItem(printout, item)) {
    // Every page of a sheet starts alike: a sheet that found no room for a single line would
    // never find any.
    if (printout.PreviewLimitReached(page) || !printout.PageProducedLines()) printout.SetDone();
    return;
  }
  if (printout.PreviewLimitReached(page) || item == printout.ItemCount()) printout.SetDone();
  printout.ItemFinished();
}

}  // namespace talvikko
