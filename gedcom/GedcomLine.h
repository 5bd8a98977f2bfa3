#pragma once
// The lines of a GEDCOM file and their parts: level, cross-reference, tag and value.
//
// A line ends at CR LF, LF CR, LF or a lone CR, also mixed in one file, and a Ctrl-Z ends the
// text as it does in the text files of DOS. Lines are taken whole, however long.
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

inline constexpr int kNoLevel = -1;
inline constexpr int kMaxLevel = 99;

struct GedcomLine {
  std::string_view text;  // the line as read
  // 0-99, from the digits after the leading blanks; kNoLevel when there are none or more.
  int level = kNoLevel;
  // Between the "@" characters before the tag (a record line) or right after it (a pointer).
  std::string_view crossReference;
  int tagCode = tag::kUnknown;
  // The rest after the blanks following the tag or the pointer; trailing blanks kept. A CONT
  // or CONC line's value is everything after the one blank that ends its tag, since a text
  // goes on there with its own blanks.
  std::string_view value;
  // The rest after the blanks following the tag, a pointer included: the text of a line that
  // is no pointer but begins with "@" ("@home@ is where ...").
  std::string_view textAfterTag;

  // Nothing but blanks: the import passes over such a line.
  bool IsBlank() const { return text.find_first_not_of(' ') == std::string_view::npos; }
  bool IsContinuation() const { return tagCode == tag::kCont || tagCode == tag::kConc; }
};

GedcomLine ParseGedcomLine(std::string_view text);
// The level alone, as ParseGedcomLine reads it; `end`, when given, is where its digits end.
int LevelOf(std::string_view text, std::size_t* end = nullptr);

// Hands out the lines of a file's text one by one.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text.substr(0, text.find('\x1a'))) {}

  // False at the end of the text.
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace talvikko
