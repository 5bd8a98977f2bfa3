#pragma once
// The filling reading of the GEDCOM import. It keeps a stack of frames, one per open
// structure (record, event, source citation, fact), each with its level and what it fills.
// A line first closes every frame at or below its level; then its frame and tag are looked
// up in the import's grammar, whose row says what the line is used for and what it opens.
// No row, a level that jumps by more than one, or a line the row cannot use (a link already
// made, a record whose cross-reference an earlier one took): the line is unknown, and so is
// everything beneath it. Each field is written through the field setters; a value too long
// for its field is cut to it and listed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/CharacterSet.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/ImportGrammar.h"
#include "gedcom/LogicalLines.h"
#include "gedcom/RecordIndex.h"

namespace talvikko {

class ImportFiller {
 public:
  // The records of `result` are filled; they must be as many as the index has persons and
  // families.
  ImportFiller(ImportResult& result, const RecordIndex& index, const Settings& settings,
               DeclaredCharacterSet characterSet, const ImportCallbacks& callbacks);

  void Take(const LogicalLine& line);

 private:
  struct OpenFrame {
    Frame kind;
    int level;
    int event = 0;         // the person's event (1-4) of an event and its source citations
    bool sourced = false;  // an event or marriage that has had a source in this structure
    bool cited = false;    // a source citation that brought a text of its own
  };

  // Whether the row can use the line; `parent` is the frame it stands in, `opened` the one it
  // opens, both to be filled in.
  bool Apply(const GrammarRow& row, const LogicalLine& line, std::size_t folded, OpenFrame& parent, OpenFrame& opened);
  bool UseRecordLine(const GrammarRow& row, const GedcomLine& line);
  bool UsePersonLine(const GrammarRow& row, const LogicalLine& line, std::size_t folded, OpenFrame& parent,
                     OpenFrame& opened);
  bool UseFamilyLine(const GrammarRow& row, const LogicalLine& line, std::size_t folded, OpenFrame& parent,
                     OpenFrame& opened);
  void Unknown(const LogicalLine& line);
  // The frame that holds the innermost open one (a citation's event).
  OpenFrame& EnclosingFrame() { return frames_[frames_.size() - 2]; }

  // The value with the first `folded` continuations in ANSI; valid until the next call.
  std::string_view Text(const LogicalLine& line, std::size_t folded);
  std::string_view Converted(std::string_view raw, CharacterSet set);
  // The text a pointer line names (a note record's text or a source's title), or the line's own.
  bool TextOrRecord(const LogicalLine& line, std::size_t folded, const CrossReferences& records,
                    const std::vector<RecordText>& texts, std::string& text);
  // Field setters with the field's length: a longer text is cut to it and the line listed.
  bool SetPersonText(int code, std::string_view text, const LogicalLine& line);
  bool SetFamilyText(int code, std::string_view text, const LogicalLine& line);
  std::string_view Cut(std::string_view text, std::size_t limit, const LogicalLine& line);
  bool AddNote(std::string_view note, const LogicalLine& line);
  // A source of an event or the marriage: the first of a structure replaces, later ones follow
  // after a line break. The citation's frame learns whether it brought a text.
  bool AddSource(std::string_view current, std::string_view source, OpenFrame& event, OpenFrame& citation, int code,
                 bool family, const LogicalLine& line);
  // A citation's page: after ", " when the citation has a text, as the citation when it has none.
  bool AddPage(std::string_view current, std::string_view page, OpenFrame& event, OpenFrame& citation, int code,
               bool family, const LogicalLine& line);

  ImportResult& result_;
  const RecordIndex& index_;
  const Settings& settings_;
  DeclaredCharacterSet characterSet_;
  const ImportCallbacks& callbacks_;
  std::vector<OpenFrame> frames_;
  Person* person_ = nullptr;
  Family* family_ = nullptr;
  std::vector<bool> personRead_, familyRead_, noteRead_, sourceRead_;
  bool sourceTitled_ = false;  // the open source record has had its title
  int recordsDone_ = 0;
  std::string folded_;
  std::string converted_;
};

}  // namespace talvikko
