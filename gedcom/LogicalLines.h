#pragma once
// The lines of a GEDCOM file as the import reads them: each line with the CONT and CONC lines
// right beneath it (one level deeper), which go on with its text, so that a text is whole
// before it is converted, cut to its field or stored. Lines of nothing but blanks are passed
// over.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/GedcomLine.h"

namespace talvikko {

struct LogicalLine {
  GedcomLine line;
  // The CONT and CONC lines beneath it, in file order; valid until the next line is read.
  std::span<const GedcomLine> continuations;
};

// The line's text (after its tag, whatever it begins with) and its first `count`
// continuations: a CONT adds CR LF and its value, a CONC its value alone.
std::string Folded(const LogicalLine& line, std::size_t count);

class LogicalLineReader {
 public:
  explicit LogicalLineReader(std::string_view text) : lines_(text) { Advance(); }

  // False at the end of the text.
  bool Next(LogicalLine& out);

 private:
  void Advance();

  LineReader lines_;
  GedcomLine ahead_;
  bool hasAhead_ = false;
  std::vector<GedcomLine> continuations_;
};

}  // namespace talvikko
