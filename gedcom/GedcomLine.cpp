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

int LevelOf(std::string_view text, std::size_t* end) {
  std::size_t pos = SkipBlanks(text, 0);
  int level = 0;
  const std::size_t digits = pos;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && level <= kMaxLevel; ++pos)
    level = level * 10 + (text[pos] - '0');
  if (end) *end = pos;
  return pos == digits || level > kMaxLevel ? kNoLevel : level;
}

GedcomLine ParseGedcomLine(std::string_view text) {
  GedcomLine line;
  line.text = text;
  std::size_t pos = 0;
  line.level = LevelOf(text, &pos);
  if (line.level == kNoLevel) return line;
  pos = SkipBlanks(text, pos);

  const bool recordLine = pos < text.size() && text[pos] == '@';
  if (recordLine && !TakeCrossReference(text, pos, line.crossReference)) return line;
  const std::size_t tagEnd = std::min(text.find(' ', pos), text.size());
  const int tagCode = TagCode(text.substr(pos, tagEnd - pos));
  if (!recordLine && (tagCode == tag::kCont || tagCode == tag::kConc)) {
    line.tagCode = tagCode;
    line.value = line.textAfterTag = text.substr(std::min(tagEnd + 1, text.size()));
    return line;
  }
  pos = SkipBlanks(text, tagEnd);
  if (!recordLine && text.substr(pos).starts_with("@@")) {
    // GEDCOM's escape: a text that itself begins with "@", not a pointer.
    line.tagCode = tagCode;
    line.value = line.textAfterTag = text.substr(pos + 1);
    return line;
  }
  const std::string_view afterTag = text.substr(pos);
  if (!recordLine && pos < text.size() && text[pos] == '@' && !TakeCrossReference(text, pos, line.crossReference))
    return line;

  line.tagCode = tagCode;
  line.value = text.substr(pos);
  line.textAfterTag = recordLine ? line.value : afterTag;
  return line;
}

bool LineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const std::size_t start = pos_;
  // Lines are short: a plain scan for either end beats looking for each separately.
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  pos_ = end + 1;
  // CR LF and LF CR end one line.
  if (end + 1 < text_.size() && text_[end + 1] == (text_[end] == '\r' ? '\n' : '\r')) ++pos_;
  line = text_.substr(start, end - start);
  return true;
}

}  // namespace talvikko
