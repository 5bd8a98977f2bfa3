#pragma once
// The printout object of a printed tree: the shared printer shows the print dialog with the
// pages of the grid and prints the chosen range, each page being its window on the tree.

#include <string>

#include "platform/LogFont.h"
#include "platform/Printout.h"
#include "trees/TreePrinting.h"

namespace talvikko {

class TreePrintout : public Printout {
 public:
  // Refers to the window's tree, its layout on paper and the font, which outlive the print job.
  TreePrintout(const TreeLayout& layout, const TreePrintLayout& print, const LogFont& font)
      : layout_(layout), print_(print), font_(font) {}

  std::string Title() const override { return "tree-print"; }
  bool WantsPrintDialog() const override { return true; }
  int PageCount() const override { return print_.grid.PageCount(); }
  bool HasPage(int page) const override { return page >= 1 && page <= PageCount(); }
  void PrintPage(int page, DeviceContext& dc) override { PrintTreePage(dc, layout_, print_, page, font_); }

 private:
  const TreeLayout& layout_;
  const TreePrintLayout& print_;
  const LogFont& font_;
};

}  // namespace talvikko
