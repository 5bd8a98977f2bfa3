#pragma once
// The filling pass of the GEDCOM import: each line in its context (the record kind of the
// last level-0 line, the event of the last level-1 line) written into the new records
// through the field setters, whose answer tells whether the line was used.
//
// A cross-reference that names no INDI or FAM line of the file, a seventh FAMS and a 37th
// CHIL leave the record as it is and count as unusable lines.

#include <string>
#include <string_view>

#include "gedcom/CharacterSet.h"
#include "gedcom/CrossReferences.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/GedcomLine.h"

namespace talvikko {

class ImportFiller {
 public:
  // The records of `result` are filled; they must be as many as the tables have entries.
  ImportFiller(ImportResult& result, const CrossReferences& persons, const CrossReferences& families,
               const Settings& settings, CharacterSet characterSet);

  // Takes the line's context and handles the line; false when the import cannot use it.
  bool Handle(const GedcomLine& line);

  int recordsDone() const { return recordsDone_; }

 private:
  bool HandlePersonLine(const GedcomLine& line, std::string_view value);
  bool HandleFamilyLine(const GedcomLine& line, std::string_view value);
  bool HandleHeaderLine(const GedcomLine& line);
  bool HandleSubmitterLine(const GedcomLine& line, std::string_view value);
  bool SetFreeField(int tagCode, std::string_view value);
  // The value in ANSI; valid until the next line.
  std::string_view Converted(std::string_view value);

  ImportResult& result_;
  const CrossReferences& persons_;
  const CrossReferences& families_;
  const Settings& settings_;
  CharacterSet characterSet_;
  int recordKind_ = tag::kNone;
  int eventContext_ = tag::kNone;
  Person* person_ = nullptr;
  Family* family_ = nullptr;
  int recordsDone_ = 0;
  std::string converted_;
};

}  // namespace talvikko
