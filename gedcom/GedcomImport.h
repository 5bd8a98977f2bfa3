#pragma once
// The GEDCOM import: the persons and families of a GEDCOM file as fresh collections, to
// replace the database when the import goes ahead. It reads the file level by level, so each
// line changes only what it belongs to: the export's own lines, the notes of a person at any
// of its facts and in note records, the titles of source records that events point to, the
// header and submitter records of other programs; every other line is counted and listed as
// read. Values are converted from the file's character set (ANSI, IBMPC, UTF-8, ANSEL, or
// UTF-16 decoded) by the code page's one rule, and what had to be replaced is counted; a
// value longer than its field is cut to it and listed.
//
// The file is read twice: once to number the records by their cross-references and to
// collect the note and source texts, once to fill the records, so that the k-th INDI record
// makes person k whatever its cross-reference says. A record whose cross-reference was taken
// by an earlier one is not read (its lines are listed).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/CharacterSet.h"
#include "model/Database.h"
#include "model/RecordList.h"
#include "model/Settings.h"

namespace talvikko {

struct ImportCallbacks {
  // After each INDI or FAM record line: records done of persons + families (first 0).
  std::function<void(int done, int total)> progress;
  // Each line the import cannot use, as read.
  std::function<void(std::string_view line)> unknownLine;
};

// Why a file was not imported; nothing was read into the collections then.
enum class Refusal {
  kNone,
  kUnreadableEncoding,  // its bytes are in an encoding this program cannot read (UTF-32)
  kNotGedcom,           // its first line is not a level-0 HEAD
  kTooManyRecords,      // more than 16380 persons or families
};

// A line whose value was longer than its field holds: the field keeps the first `limit`
// characters.
struct CutLine {
  std::string line;  // as read
  std::size_t limit;
  friend bool operator==(const CutLine&, const CutLine&) = default;
};

struct ImportResult {
  PersonList persons;
  FamilyList families;
  int personCount = 0;  // the persons of the file: INDI records with cross-references of their own
  int familyCount = 0;  // the same of the FAM records
  std::vector<std::string> unknownLines;  // as read, in the file's own character set
  std::vector<CutLine> cutLines;
  // The character set the listed lines are written in: the one the file's bytes or its
  // header's CHAR line name (a UTF-16 file is read as UTF-8), so that they can be shown as
  // the letters they are.
  CharacterSet lineCharacterSet = CharacterSet::kAnsi;
  int replacedCharacters = 0;  // characters the records cannot hold, replaced by the code page's rule
  std::optional<std::string> sentBy;  // the submitter's name
  Refusal refusal = Refusal::kNone;
  // False when a read error stopped the reading part-way: the lines before it were imported.
  bool readToEnd = true;

  bool refused() const { return refusal != Refusal::kNone; }
  int unknownCount() const { return static_cast<int>(unknownLines.size()); }
};

ImportResult ImportGedcom(std::span<const uint8_t> bytes, const Settings& settings,
                          const ImportCallbacks& callbacks = {});

// None when the file cannot be opened.
std::optional<ImportResult> ImportGedcomFile(const std::filesystem::path& path, const Settings& settings,
                                             const ImportCallbacks& callbacks = {});

// The database named after the imported file: its last character becomes "N", or "n" when
// that character is a lower-case letter (family.ged gives family.gen).
std::string ImportedDatabaseName(std::string_view gedcomFileName);

// Puts an import that was not refused into the database, named after the imported file and
// changed; false, changing nothing, for a refused one. When a file of that name exists, the
// name is only proposed (no name has been chosen), so that saving asks for one.
bool AdoptImport(Database& db, ImportResult&& result, std::string_view gedcomFileName);

}  // namespace talvikko
