#pragma once
// The number of pages of a PDF file that Qt wrote: its page objects, not its page tree.

#include <iterator>
#include <regex>
#include <string>

namespace talvikko::test {

inline int PdfPageCount(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?!s))");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

}  // namespace talvikko::test
