#pragma once
// The GEDCOM import: the persons and families of a GEDCOM file as fresh collections, to
// replace the database when the import goes ahead. It understands what the export writes,
// the header and submitter records of other programs, CONC continuations and the IBMPC,
// UTF-8 and ANSEL character sets; every other line is counted and listed as read. Empty
// lines (or lines of blanks) are passed over; a line that does not begin with its level digit
// is one the import cannot use.
//
// The file is read in passes: one counts the INDI and FAM lines and collects their
// cross-references, the next fills the records, so that the k-th INDI line makes person k
// whatever its cross-reference says.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

struct ImportResult {
  PersonList persons;
  FamilyList families;
  int personCount = 0;  // the INDI lines of the file
  int familyCount = 0;  // the FAM lines
  std::vector<std::string> unknownLines;  // as read, in the file's own character set
  std::optional<std::string> sentBy;      // the submitter's name
  // More than 16380 persons or families: nothing was read into the collections.
  bool refused = false;
  // False when a read error stopped the reading part-way: the lines before it were imported.
  bool readToEnd = true;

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
