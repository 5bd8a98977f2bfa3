/*
 * Carries out the file commands on a Database and reports failures through the prompts. Opening
 * reads and checks the whole file before TakeContents touches the database; saving goes through
 * WriteDatabase, which clears dataChanged only after the file has been replaced. The name,
 * hasFileName and dataChanged are kept in step with the contents, and observers hear of a new name
 * or new contents.
 */
#include "model/DatabaseFile.h"
#include "model/FileBytes.h"
#include "model/Profile.h"

namespace talvikko {
namespace {

// The database in the file, or none after telling the user why not: `cannotOpen` when the
// file cannot be read, the damaged message when it is not a whole database.
std::optional<DatabaseContents> ReadDatabaseAt(const std::string& fileName, const StreamTypes& types,
                                               UserPrompts& prompts, int cannotOpen) {
  const auto bytes = ReadFileBytes(fileName);
  if (!bytes) {
    prompts.ShowMessage(cannotOpen, true);
    return std::nullopt;
  }
  auto contents = ReadDatabaseFile(*bytes, types);
  if (!contents) prompts.ShowMessage(msg::kDamagedDatabase, true);
  return contents;
}

void TakeContents(Database& db, DatabaseContents&& contents, std::string fileName) {
  // Holds both pieces of news until the function returns, when contents, name and flags already
  // agree.
  const ChangeBatch batch(db.observers);
  db.persons = std::move(contents.persons);
  db.families = std::move(contents.families);
  db.currentFileName = std::move(fileName);
  db.hasFileName = true;
  db.dataChanged = false;
  db.observers.Replaced();
  db.observers.Named();
}

bool WriteDatabase(Database& db, const std::string& fileName, bool backup, UserPrompts& prompts) {
  // Writes block by block into the sink, so the file is never built in memory as a whole.
  const auto contents = [&db](const BlockSink& put) { return WriteDatabaseFile(db.persons, db.families, put); };
  if (!ReplaceFile(fileName, contents, backup ? &BackupFileName : nullptr)) {
    prompts.ShowMessage(msg::kCannotWrite, true);
    return false;
  }
  db.dataChanged = false;
  return true;
}

}  // namespace

std::string BackupFileName(std::string_view fileName) {
  // "TREE.GEN" keeps its first 5 characters and gives "TREE.BAK"; a name shorter than 3 characters
  // becomes just "BAK".
  const std::size_t keep = fileName.size() >= 3 ? fileName.size() - 3 : 0;
  return std::string(fileName.substr(0, keep)) + "BAK";
}

void NewDatabase(Database& db) {
  const ChangeBatch batch(db.observers);
  db.persons.Clear();
  db.families.Clear();
  db.currentFileName = kNoFileName;
  db.hasFileName = false;
  db.dataChanged = false;
  db.observers.Replaced();
  db.observers.Named();
}

bool OpenDatabase(Database& db, const StreamTypes& types, UserPrompts& prompts) {
  const std::optional<std::string> chosen = prompts.ChooseFileToOpen(kDatabasePattern);
  if (!chosen) return false;
  auto contents = ReadDatabaseAt(*chosen, types, prompts, msg::kCannotOpen);
  if (!contents) return false;
  TakeContents(db, std::move(*contents), *chosen);
  return true;
}

void AutoOpenDatabase(Database& db, const Settings& settings, const StreamTypes& types, UserPrompts& prompts) {
  const std::string fileName(settings.AutoOpenFile());
  // Comes before the reading, so that a failure leaves the empty database behind.
  NewDatabase(db);
  if (auto contents = ReadDatabaseAt(fileName, types, prompts, msg::kNoAutoOpenFile))
    TakeContents(db, std::move(*contents), fileName);
}

bool SaveDatabase(Database& db, const Settings& settings, UserPrompts& prompts) {
  // A name other than kNoFileName without hasFileName is only a proposal, so the user must confirm
  // it before any file is written.
  if (!db.hasFileName && db.currentFileName != kNoFileName) return SaveDatabaseAs(db, prompts);
  if (!db.hasFileName) {
    prompts.ShowMessage(msg::kNoName, true);
    return false;
  }
  return WriteDatabase(db, db.currentFileName, settings.useBackup, prompts);
}

bool SaveDatabaseAs(Database& db, UserPrompts& prompts) {
  const std::optional<std::string> chosen = prompts.ChooseFileToSave(kDatabasePattern, db.currentFileName);
  // The name is taken over only after the write, so a cancelled or failed Save As leaves the old
  // one in force.
  if (!chosen || !WriteDatabase(db, *chosen, false, prompts)) return false;
  db.currentFileName = *chosen;
  db.hasFileName = true;
  db.observers.Named();
  return true;
}

bool AskToSave(Database& db, const Settings& settings, UserPrompts& prompts,
               const std::filesystem::path& profilePath) {
  bool goOn = true;
  if (db.dataChanged) {
    const SaveAnswer answer = settings.autoSave ? SaveAnswer::kYes : prompts.AskSaveChanges();
    // Without a name this goes directly to Save As, since SaveDatabase would refuse kNoFileName
    // with a message.
    if (answer == SaveAnswer::kYes)
      goOn = db.hasFileName ? SaveDatabase(db, settings, prompts) : SaveDatabaseAs(db, prompts);
    else
      goOn = answer == SaveAnswer::kNo;
  }
  // Runs after a cancel or a failed save too, and has no effect on the answer returned.
  SaveProfile(settings, profilePath);
  return goOn;
}

}  // namespace talvikko
