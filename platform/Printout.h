#pragma once
// A printout object: what the shared printer prints page by page. Tree printouts and list
// printouts implement it in the core; the platform's printer drives it on a printer page.

#include <string>

#include "platform/DeviceContext.h"

namespace talvikko {

class Printout {
 public:
  virtual ~Printout() = default;
  // The document name of the print job.
  virtual std::string Title() const = 0;
  // Whether the print dialog (page range, copies) is shown before printing starts.
  virtual bool WantsPrintDialog() const { return false; }
  // The number of pages the print dialog offers; 0 when the printout cannot tell.
  virtual int PageCount() const { return 0; }
  // Called once before the first page with the context of the printer.
  virtual void BeginPrinting(DeviceContext&) {}
  // Whether page number page (1-based) is to be printed.
  virtual bool HasPage(int page) const = 0;
  virtual void PrintPage(int page, DeviceContext& dc) = 0;
  virtual void EndPrinting() {}
};

}  // namespace talvikko
