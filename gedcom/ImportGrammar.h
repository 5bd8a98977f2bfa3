#pragma once
// The part of GEDCOM the import reads, as one table: for each kind of open structure (a
// frame) and each tag beneath it, what the line is used for and what it opens for the lines
// beneath it in turn. A line with no row in its frame is unknown; what it opens then is a
// frame where everything is unknown too, except in a person's record, where the notes of
// any fact of the person still count.

#include <cstdint>

namespace talvikko {

enum class Frame : uint8_t {
  kFile,  // no record open yet
  kHeader,
  kHeaderSource,
  kSubmitter,
  kTrailer,  // takes every line
  kPerson,
  kPersonFact,  // a level-1 line of a person: its notes are the person's
  kEvent,       // birth, christening, death or burial
  kEventSource,
  kFamily,
  kMarriage,
  kMarriageSource,
  kDivorce,
  kNoteRecord,
  kSourceRecord,
  kLeaf,  // a line used whole: nothing beneath it is read
  kSkip,  // beneath a line that cannot be used
  kCount
};

// What a line is used for.
enum class Use : uint8_t {
  kNothing,       // it only opens its frame
  kCharacterSet,  // the header's CHAR
  kPersonRecord,
  kFamilyRecord,
  kNoteRecord,
  kSourceRecord,
  kSourceTitle,
  kSentBy,
  kName,
  kSex,
  kPersonText,  // a text slot of the person, by field code
  kFreeField,
  kCauseOfDeath,
  kNote,
  kMarriageLink,
  kParentFamily,
  kEventDate,
  kEventPlace,
  kEventQuality,
  kEventSource,
  kMarriageSource,
  kSourcePage,
  kHusband,
  kWife,
  kChild,
  kFamilyText,  // a datum of the family's marriage or divorce, by field code
};

// Which CONT and CONC lines beneath the line go on with its text: none, CONC only (a text of
// one line, which a long value may still be split into), or both (a text of several lines).
enum class Continued : uint8_t { kNo, kConcOnly, kYes };

struct GrammarRow {
  Frame parent = Frame::kSkip;
  int tag = 0;
  Use use = Use::kNothing;
  Frame opens = Frame::kSkip;
  Continued continued = Continued::kNo;
  int field = 0;  // the field code of kPersonText and kFamilyText
};

// The row of a tag in its frame; none for a line the import cannot use there.
const GrammarRow* FindRow(Frame parent, int tagCode);

// What a line that cannot be used opens beneath itself, and whether the frame takes any line
// at all (the trailer does).
Frame FrameBeneathUnknown(Frame parent);
bool TakesEveryLine(Frame parent);

}  // namespace talvikko
