#pragma once
// The database file (PersonList then FamilyList, nothing after them) and the file commands
// New, Open, Save, Save As, the automatic opening at start-up and the save question.
//
// A file that is damaged, truncated or of another kind is refused as a whole: it is read
// into fresh collections, which replace the database only when everything was read. Saving
// goes through the file layer: the database and its backup are either both as they were or
// both new, and a failed save is reported and leaves dataChanged set.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Database.h"
#include "model/ObjectStream.h"
#include "model/Settings.h"
#include "model/UserPrompts.h"

namespace talvikko {

inline constexpr const char* kDatabasePattern = "*.GEN";

struct DatabaseContents {
  PersonList persons;
  FamilyList families;
};

std::vector<uint8_t> DatabaseFileBytes(const PersonList& persons, const FamilyList& families);
// The same bytes handed to `put` a block at a time, as saving writes them; false when a block
// could not be written.
bool WriteDatabaseFile(const PersonList& persons, const FamilyList& families, const ObjectWriter::Sink& put);
// None for anything but a complete PersonList followed by a FamilyList and no more bytes.
std::optional<DatabaseContents> ReadDatabaseFile(std::span<const uint8_t> bytes, const StreamTypes& types);

// The file name with its last three characters replaced by "BAK".
std::string BackupFileName(std::string_view fileName);

// Empty collections (their capacity kept), "NONAME.GEN", no name chosen, nothing changed.
void NewDatabase(Database& db);

// Asks for a file (pattern "*.GEN") and reads it. True when a file was opened; cancelling, a
// file that cannot be opened ("The file cannot be opened") and a damaged file (the damaged
// message) leave the database and its file name as they were.
bool OpenDatabase(Database& db, const StreamTypes& types, UserPrompts& prompts);

// Start-up, when the settings ask for it: reads their auto-open file. When it cannot be
// opened ("The auto-open file does not exist") or is damaged, the program goes on with the
// empty, unnamed database.
void AutoOpenDatabase(Database& db, const Settings& settings, const StreamTypes& types, UserPrompts& prompts);

// Writes the database under its name, with the backup when the settings ask for it. False
// when no name has been chosen ("No name has been chosen, select 'Save As'") or writing failed.
// A name that was only proposed (an import's, which another file has) is asked for with Save As.
bool SaveDatabase(Database& db, const Settings& settings, UserPrompts& prompts);

// Asks for a name (prefilled with the current one) and writes the database under it, without
// a backup; the database takes that name once it is written. False when cancelled or when
// writing failed, with the old name kept.
bool SaveDatabaseAs(Database& db, UserPrompts& prompts);

// Before New, Open, Import and closing: with unsaved changes, saves them (asking first
// unless the settings save automatically; Save As when there is no name). Writes the profile
// file every time. True when the command that asked may go on: nothing was changed, the user
// answered "&No", or the changes were saved. False when the user cancelled (the question or the
// Save As dialog) or saving failed; the data and dataChanged are then as they were.
bool AskToSave(Database& db, const Settings& settings, UserPrompts& prompts,
               const std::filesystem::path& profilePath);

}  // namespace talvikko
