#pragma once
// What one kind of printout puts on its pages. A layout gets the printout's engine for each
// page and draws through it; the list and sheet skeletons hold the page-break and preview
// rules that all list printouts and all sheet printouts share, so a layout supplies only the
// start of a page and the production of one item.

namespace talvikko {

class ListPrintout;

class PageLayout {
 public:
  virtual ~PageLayout() = default;
  // Produces page `page` (1-based) and sets the printout done after its last page.
  virtual void RenderPage(ListPrintout& printout, int page) = 0;
};

// Many items one after another, continued over the pages: the person data list, the
// missing-data list, the person index, the descendant sheet, the validation listing.
class ListLayout : public PageLayout {
 public:
  void RenderPage(ListPrintout& printout, int page) final;

 protected:
  // After the engine's BeginPage: the columns, the page header and what else opens the page.
  virtual void StartPage(ListPrintout& printout, int page) = 0;
  // Produces item `item` (1-based); false when a line found the page full, so the item goes
  // on on the next page from its first line not yet produced.
  virtual bool ProduceItem(ListPrintout& printout, int item) = 0;
  // After the last item has been finished, on the page where that happened; false when a line
  // found the page full, so what the end adds goes on on the next page.
  virtual bool EndList(ListPrintout&) { return true; }
};

// One item per page, an item too long for its page going on on the next: the person sheet
// and the worksheet.
class SheetLayout : public PageLayout {
 public:
  void RenderPage(ListPrintout& printout, int page) final;

 protected:
  virtual void StartPage(ListPrintout& printout, int page) = 0;
  virtual bool ProduceItem(ListPrintout& printout, int item) = 0;
};

}  // namespace talvikko
