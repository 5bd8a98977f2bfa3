#pragma once
// What each printout type is: the start of its title and whether the title names the persons
// covered, the document name of its print job, whether it can be written to a text file, how
// its pages are counted and the layout that draws it. One row per type; a new layout is one
// more row.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "printouts/PageLayout.h"

namespace talvikko {

enum class PageCountRule {
  OnePerItem,   // one page per item of the print list, more for a sheet that runs over
  FromPreview,  // the pages the preview produced, estimated from where it stopped
  OnePage,
};

struct PrintoutKind {
  int16_t type;
  // The string-table text that starts the printout title; 0: the statistic's own title.
  int titleText;
  // Whether the title goes on with the persons covered ("ancestors of " and the name, ...).
  bool includeSuffix;
  // The document name of the print job: the string-table text, or the name itself when 0.
  int jobText;
  std::string_view jobName;
  bool writesTextFile;
  PageCountRule pageCount;
  // The layout of the type; none while the type has no layout.
  std::unique_ptr<PageLayout> (*makeLayout)();
};

// The row of the type, or none for a type that is not a printout.
const PrintoutKind* FindPrintoutKind(int16_t type);

// The document name of the type's print job.
std::string JobTitle(const PrintoutKind& kind);

}  // namespace talvikko
