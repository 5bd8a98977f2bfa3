#include "gedcom/GedcomLine.h"

#include <algorithm>

namespace talvikko {
namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// The text between the "@" at pos and the next "@"; false when it is never closed.
bool TakeCrossReference(std::string_view text, std::size_t& pos, std::string_view& reference) {
  const std::size_t close = text.find('@', pos + 1);
  if (close == std::string_view::npos) return false;
  reference = text.substr(pos + 1, close - pos - 1);
  pos = SkipBlanks(text, close + 1);
  return true;
}

}  // namespace

GedcomLine ParseGedcomLine(std::string_view text) {
  GedcomLine line;
  line.text = text;
  std::size_t pos = SkipBlanks(text, 0);
  if (pos == text.size() || text[pos] < '0' || text[pos] > '9') return line;
  line.level = text[pos] - '0';
  pos = SkipBlanks(text, pos + 1);

  const bool recordLine = pos < text.size() && text[pos] == '@';
  if (recordLine && !TakeCrossReference(text, pos, line.crossReference)) return line;
  const std::size_t tagEnd = std::min(text.find(' ', pos), text.size());
  const int tagCode = TagCode(text.substr(pos, tagEnd - pos));
  pos = SkipBlanks(text, tagEnd);
  if (!recordLine && pos < text.size() && text[pos] == '@' && !TakeCrossReference(text, pos, line.crossReference))
    return line;

  line.tagCode = tagCode;
  line.value = text.substr(pos);
  return line;
}

bool LineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const std::size_t start = pos_;
  // Most files end their lines with LF or CR LF: a lone CR is looked for only up to the next
  // LF, which is found once for all the lines before it.
  if (nextLineFeed_ < start) nextLineFeed_ = std::min(text_.find('\n', start), text_.size());
  const std::size_t end = start + std::min(text_.substr(start, nextLineFeed_ - start).find('\r'), nextLineFeed_ - start);
  pos_ = end + 1;
  if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++pos_;
  line = text_.substr(start, std::min(end - start, kMaxLineLength));
  return true;
}

}  // namespace talvikko
