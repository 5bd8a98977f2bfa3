/*
 * Groups parsed lines by reading one line ahead. The constructor loads the first line; Next hands
 * out the held one and reads on to the first line that does not continue it, which stays held for
 * the following call.
 */
#include "gedcom/LogicalLines.h"

namespace talvikko {

std::string Folded(const LogicalLine& line, std::size_t count) {
  std::size_t size = line.line.textAfterTag.size();
  for (std::size_t i = 0; i < count; ++i) size += line.continuations[i].value.size() + 2;
  std::string text;
  text.reserve(size);
  text.append(line.line.textAfterTag);
  for (std::size_t i = 0; i < count; ++i) {
    const GedcomLine& more = line.continuations[i];
    if (more.tagCode == tag::kCont) text.append("\r\n");
    text.append(more.value);
  }
  return text;
}

bool LogicalLineReader::Next(LogicalLine& out) {
  if (!hasAhead_) return false;
  out.line = ahead_;
  continuations_.clear();
  Advance();
  // A CONT or CONC at another level ends the group and comes out as a line of its own.
  while (hasAhead_ && out.line.level != kNoLevel && ahead_.level == out.line.level + 1 && ahead_.IsContinuation()) {
    continuations_.push_back(ahead_);
    Advance();
  }
  out.continuations = continuations_;
  return true;
}

void LogicalLineReader::Advance() {
  std::string_view raw;
  while ((hasAhead_ = lines_.Next(raw))) {
    ahead_ = ParseGedcomLine(raw);
    if (!ahead_.IsBlank()) return;
  }
}

}  // namespace talvikko
