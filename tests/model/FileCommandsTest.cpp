// New, Save, Save As, the backup file and the save question.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptedPrompts.h"
#include "model/DatabaseFile.h"
#include "model/Profile.h"
#include "tests/support/Records.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using test::ScriptedPrompts;
using test::Shown;

// Three bytes that no save would produce, so a file that was left alone or moved to the backup can
// be told from a newly written one.
const std::vector<uint8_t> kOldContents = {'o', 'l', 'd'};

class FileCommandsTest : public ::testing::Test {
 protected:
  // Each test starts with one person and unsaved changes, but without a file name.
  void SetUp() override {
    test::AppendPerson(db, "Saved Person");
    db.dataChanged = true;
  }
  // Sets the name in the database and creates no file; a test that needs old contents writes them
  // itself.
  void Name(std::string_view file) {
    db.currentFileName = dir.Path(file);
    db.hasFileName = true;
  }
  // Computed from the database at the time of the call, so it has to be compared before the
  // records change again.
  std::vector<uint8_t> Expected() const { return DatabaseFileBytes(db.persons, db.families); }

  test::TempFolder dir;
  Database db;
  Settings settings;
  ScriptedPrompts prompts;
};

TEST_F(FileCommandsTest, SaveWritesTheDatabaseAndClearsDataChanged) {
  Name("family.GEN");
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_FALSE(db.dataChanged);
  EXPECT_EQ(dir.Read("family.GEN"), Expected());
  // The full list of names also shows that no temporary or backup file stays behind.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"family.GEN"});
}

TEST_F(FileCommandsTest, BackupTakesTheOldContents) {
  // The last three characters are replaced by BAK, whatever they are. With a two-letter extension
  // the dot is among them, so family.GE gives familyBAK.
  const struct {
    const char* file;
    const char* backup;
  } cases[] = {{"family.GEN", "family.BAK"}, {"family.GE", "familyBAK"}, {"Suku.gen", "Suku.BAK"}};
  settings.useBackup = true;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    EXPECT_EQ(BackupFileName(dir.Path(k.file)), dir.Path(k.backup));
    dir.Write(k.file, kOldContents);
    // A backup from an earlier save is there already and must be replaced by the contents just
    // before this save.
    dir.Write(k.backup, {'s', 't', 'a', 'l', 'e'});
    Name(k.file);
    // From the second case on nothing has changed since the last save, as dataChanged was cleared
    // by it; SaveDatabase writes the file all the same.
    ASSERT_TRUE(SaveDatabase(db, settings, prompts));
    EXPECT_EQ(dir.Read(k.backup), kOldContents);
    EXPECT_EQ(dir.Read(k.file), Expected());
  }
}

TEST_F(FileCommandsTest, SavingThroughALinkReplacesTheFileItPointsToAndKeepsItsPermissions) {
  settings.useBackup = true;
  dir.Write("real.gen", kOldContents);
  // Set explicitly, since a new file would often get wider permissions by default and the loss
  // would otherwise go unnoticed.
  std::filesystem::permissions(dir.path() / "real.gen", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(dir.path() / "real.gen", dir.path() / "link.gen");
  Name("link.gen");
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  // Renaming a new file onto the link's own name would have put a plain file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.gen"));
  EXPECT_EQ(dir.Read("real.gen"), Expected());
  EXPECT_EQ(dir.Read("real.BAK"), kOldContents);  // the backup stands beside the real file
  EXPECT_EQ(std::filesystem::status(dir.path() / "real.gen").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileCommandsTest, FirstSaveWithBackupHasNothingToRename) {
  // There are no old contents yet, and the missing file must not make the save fail.
  settings.useBackup = true;
  Name("new.GEN");
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"new.GEN"});
}

TEST_F(FileCommandsTest, NoBackupUnlessAsked) {
  dir.Write("family.GEN", kOldContents);
  Name("family.GEN");
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"family.GEN"});
}

TEST_F(FileCommandsTest, SaveAfterNewAsksForAName) {
  Name("family.GEN");
  NewDatabase(db);
  EXPECT_EQ(db.currentFileName, "NONAME.GEN");
  EXPECT_FALSE(db.hasFileName);
  EXPECT_FALSE(db.dataChanged);
  EXPECT_EQ(db.persons.count(), 0);

  db.dataChanged = true;
  // SaveDatabase does not open the Save As dialog for an unnamed database: it shows kNoName and
  // fails. AskToSave is the one that goes on to the dialog.
  EXPECT_FALSE(SaveDatabase(db, settings, prompts));
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kNoName, true}}));
  EXPECT_TRUE(db.dataChanged);
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(FileCommandsTest, FailedSaveReportsAndKeepsDataChanged) {
  // The folder has something in it, so it can neither be replaced by a file nor removed as an
  // empty one. The other name fails because its parent folder does not exist.
  std::filesystem::create_directories(dir.path() / "folder.GEN" / "inside");
  for (const char* file : {"missing/family.GEN", "folder.GEN"}) {
    SCOPED_TRACE(file);
    prompts.shown.clear();
    Name(file);
    EXPECT_FALSE(SaveDatabase(db, settings, prompts));
    EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kCannotWrite, true}}));
    EXPECT_TRUE(db.dataChanged);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"folder.GEN"});  // no temporary file left
  }
}

// Nobody writes to the FIFO: a reader that waited for a writer would never return, and the
// alarm ends the child process the test runs it in. Each reader of the program says that
// the file cannot be opened, or takes the installation values for the profile.
TEST_F(FileCommandsTest, AFifoOrAFolderIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.gen").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path() / "folder.gen");
  // Runs in the child process of EXPECT_EXIT. The alarm, the change of folder and the messages
  // collected in prompts stay there, so the second name starts with empty prompts again.
  const auto readEach = [&](const char* name) {
    ::alarm(10);
    std::filesystem::current_path(dir.path());  // the auto-open name holds at most 40 characters
    StreamTypes types;
    RegisterRecordTypes(types);
    RegisterSettingsType(types);
    prompts.openChoices = {dir.Path(name)};
    const bool opened = OpenDatabase(db, types, prompts);
    Settings autoOpen;
    autoOpen.autoOpen = true;
    autoOpen.SetAutoOpenFile(name);
    AutoOpenDatabase(db, autoOpen, types, prompts);
    // For the profile a FIFO or a folder counts as missing, and no message is shown: the two
    // expected below come from the two attempts to open a database.
    const bool profileMissing = LoadProfile(name, types).status == ProfileStatus::kMissing;
    return !opened && profileMissing &&
           prompts.shown == std::vector<Shown>{{msg::kCannotOpen, true}, {msg::kNoAutoOpenFile, true}};
  };
  for (const char* name : {"pipe.gen", "folder.gen"}) {
    SCOPED_TRACE(name);
    // The exit code carries the result out of the child. A child ended by the alarm dies by a
    // signal, which is not an exit with code 0, so waiting fails the test as well.
    EXPECT_EXIT(std::exit(readEach(name) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(FileCommandsTest, SaveAsThatFailsKeepsTheOldName) {
  Name("family.GEN");
  prompts.saveChoices = {dir.Path("missing/copy.GEN")};
  EXPECT_FALSE(SaveDatabaseAs(db, prompts));
  EXPECT_EQ(db.currentFileName, dir.Path("family.GEN"));
  EXPECT_TRUE(db.hasFileName);
  // Name and flag must change only after the file has been written, or a later Save would go to a
  // file that was never made.
  EXPECT_TRUE(db.dataChanged);
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kCannotWrite, true}}));
}

TEST_F(FileCommandsTest, SaveAsTakesTheChosenName) {
  Name("family.GEN");
  dir.Write("family.GEN", kOldContents);
  // SaveDatabaseAs is not given the settings, so this must have no effect: the names at the end
  // show no BAK file.
  settings.useBackup = true;
  prompts.saveChoices = {dir.Path("copy.GEN")};
  ASSERT_TRUE(SaveDatabaseAs(db, prompts));
  EXPECT_EQ(prompts.patterns, std::vector<std::string>{"*.GEN"});
  // The dialog starts from the current name.
  EXPECT_EQ(prompts.saveInitials, std::vector<std::string>{dir.Path("family.GEN")});
  EXPECT_EQ(db.currentFileName, dir.Path("copy.GEN"));
  EXPECT_FALSE(db.dataChanged);
  EXPECT_EQ(dir.Read("copy.GEN"), Expected());
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"copy.GEN", "family.GEN"}));
}

TEST_F(FileCommandsTest, CancelledSaveAsChangesNothing) {
  prompts.saveChoices = {std::nullopt};
  EXPECT_FALSE(SaveDatabaseAs(db, prompts));
  EXPECT_EQ(db.currentFileName, "NONAME.GEN");
  EXPECT_FALSE(db.hasFileName);
  EXPECT_TRUE(db.dataChanged);
}

TEST_F(FileCommandsTest, AnswerNoStillWritesTheProfile) {
  Name("family.GEN");
  prompts.saveQuestion = {SaveAnswer::kNo};
  // True means that the command which asked may go on. The changes are not saved, so dataChanged
  // stays set and no family.GEN appears.
  EXPECT_TRUE(AskToSave(db, settings, prompts, dir.path() / kProfileFileName));
  EXPECT_EQ(prompts.saveQuestionsAsked, 1);
  EXPECT_TRUE(db.dataChanged);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kProfileFileName});
  EXPECT_EQ(dir.Read(kProfileFileName), ProfileBytes(settings));
}

TEST_F(FileCommandsTest, AnswerYesSaves) {
  Name("family.GEN");
  prompts.saveQuestion = {SaveAnswer::kYes};
  EXPECT_TRUE(AskToSave(db, settings, prompts, dir.path() / kProfileFileName));
  EXPECT_FALSE(db.dataChanged);
  EXPECT_EQ(dir.Read("family.GEN"), Expected());
  EXPECT_TRUE(dir.Exists(kProfileFileName));
}

// The command that asked stops, the data stay changed and the old file stays; the profile is
// written all the same.
TEST_F(FileCommandsTest, CancelledOrFailedSaveStopsTheCommand) {
  // An answer of nullopt leaves the save question unscripted, for the automatic save. A named of
  // nullptr leads to the Save As dialog, where a saveAs of nullopt means cancelled.
  const struct {
    const char* what;
    const char* named;  // the database's name; none: not chosen yet
    bool autoSave;
    std::optional<SaveAnswer> answer;
    std::optional<std::string> saveAs;  // the Save As dialog's answer, when it is shown
    std::vector<Shown> shown;
  } cases[] = {
      {"cancel", "family.GEN", false, SaveAnswer::kCancel, std::nullopt, {}},
      {"save fails", "missing/family.GEN", false, SaveAnswer::kYes, std::nullopt, {{msg::kCannotWrite, true}}},
      {"Save As cancelled", nullptr, false, SaveAnswer::kYes, std::nullopt, {}},
      {"Save As fails", nullptr, false, SaveAnswer::kYes, dir.Path("missing/x.GEN"), {{msg::kCannotWrite, true}}},
      {"automatic save fails", "missing/family.GEN", true, std::nullopt, std::nullopt, {{msg::kCannotWrite, true}}},
  };
  dir.Write("family.GEN", kOldContents);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears both the scripted answers and the messages of the case before; name and autoSave are
    // set anew below for the same reason.
    prompts = {};
    db.currentFileName = "NONAME.GEN";
    db.hasFileName = false;
    if (c.named) Name(c.named);
    settings.autoSave = c.autoSave;
    if (c.answer) prompts.saveQuestion = {*c.answer};
    if (!c.named) prompts.saveChoices = {c.saveAs};
    // Removed before each case, so that finding it afterwards proves that this call wrote it. On
    // the first pass there is none, which remove accepts.
    std::filesystem::remove(dir.path() / kProfileFileName);

    EXPECT_FALSE(AskToSave(db, settings, prompts, dir.path() / kProfileFileName));
    EXPECT_TRUE(db.dataChanged);
    EXPECT_EQ(db.persons.count(), 1);
    EXPECT_EQ(prompts.shown, c.shown);
    // In the cases that fail on another path this file must not be touched either.
    EXPECT_EQ(dir.Read("family.GEN"), kOldContents);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"family.GEN", kProfileFileName}));
    if (!c.named) {
      EXPECT_EQ(db.currentFileName, "NONAME.GEN");
    }
  }
}

TEST_F(FileCommandsTest, AutoSaveWithoutANameAsksSaveAs) {
  settings.autoSave = true;
  prompts.saveChoices = {dir.Path("chosen.GEN")};
  EXPECT_TRUE(AskToSave(db, settings, prompts, dir.path() / kProfileFileName));
  // With autoSave on, the question is skipped, but a name still has to be chosen, and the dialog
  // starts from NONAME.GEN.
  EXPECT_EQ(prompts.saveQuestionsAsked, 0);
  EXPECT_EQ(prompts.saveInitials, std::vector<std::string>{"NONAME.GEN"});
  EXPECT_EQ(dir.Read("chosen.GEN"), Expected());
  EXPECT_FALSE(db.dataChanged);
  EXPECT_TRUE(dir.Exists(kProfileFileName));
}

TEST_F(FileCommandsTest, NothingChangedOnlyWritesTheProfile) {
  Name("family.GEN");
  // SetUp leaves the data changed, so the flag is cleared to get past the question. The database
  // has a name here, yet no family.GEN may be written.
  db.dataChanged = false;
  EXPECT_TRUE(AskToSave(db, settings, prompts, dir.path() / kProfileFileName));
  EXPECT_EQ(prompts.saveQuestionsAsked, 0);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kProfileFileName});
}

}  // namespace
}  // namespace talvikko
