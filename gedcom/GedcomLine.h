#pragma once
// The lines of a GEDCOM file and their parts: level, cross-reference, tag and value.
//
// A line ends at CR LF, LF or a lone CR, and a Ctrl-Z ends the text as it does in the
// text files of DOS. Of a longer line only the first 250 characters are taken.
//
// Choices for lines the format does not foresee: a cross-reference opened by "@" but never
// closed makes the whole line unusable (its tag counts as unknown, so a broken level-0 line
// opens a record nobody reads rather than letting its lines fall into the record before).
// Cross-references and tags are kept whole, however long, so two long cross-references never
// collide by sharing their first 15 characters.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "gedcom/GedcomTags.h"

namespace talvikko {

inline constexpr std::size_t kMaxLineLength = 250;
inline constexpr int kNoLevel = -1;

struct GedcomLine {
  std::string_view text;  // the line as read
  // 0-9, from the first character after the leading blanks; kNoLevel when that is no digit.
  int level = kNoLevel;
  // Between the "@" characters before the tag (a record line) or right after it (a pointer).
  std::string_view crossReference;
  int tagCode = tag::kUnknown;
  // The rest after the blanks following the tag or the pointer; trailing blanks kept.
  std::string_view value;

  // Nothing but blanks: the import passes over such a line.
  bool IsBlank() const { return text.find_first_not_of(' ') == std::string_view::npos; }
};

GedcomLine ParseGedcomLine(std::string_view text);

// Hands out the lines of a file's text one by one, each at most 250 characters long.
class LineReader {
 public:
  explicit LineReader(std::string_view text)
      : text_(text.substr(0, text.find('\x1a'))), nextLineFeed_(std::min(text_.find('\n'), text_.size())) {}

  // False at the end of the text.
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t nextLineFeed_;  // the first LF from pos_ on; the text's end when there is none
  std::size_t pos_ = 0;
};

}  // namespace talvikko
