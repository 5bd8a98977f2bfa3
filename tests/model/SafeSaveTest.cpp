// Saving never loses what was there: any failing step of a save leaves the database, its
// backup and the profile as they were, is reported, and leaves no temporary file behind.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FailingFileCalls.h"
#include "ScriptedPrompts.h"
#include "model/DatabaseFile.h"
#include "model/FileBytes.h"
#include "model/Profile.h"
#include "tests/support/Records.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using test::Call;
using test::FailingFileCalls;
using test::ScriptedPrompts;
using test::Shown;

const std::vector<uint8_t> kOldDatabase = {'o', 'l', 'd'};
const std::vector<uint8_t> kOldBackup = {'o', 'l', 'd', 'e', 'r'};

class SafeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 3; ++i) test::AppendPerson(db, "Person " + std::to_string(i));
    db.currentFileName = dir.Path("family.GEN");
    db.hasFileName = true;
    db.dataChanged = true;
    settings.useBackup = true;
  }
  void WriteOldFiles() {
    dir.Write("family.GEN", kOldDatabase);
    dir.Write("family.BAK", kOldBackup);
  }
  // Every file of the folder with its contents: whatever a failed save must leave as it was.
  std::map<std::string, std::vector<uint8_t>> Folder() const {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& name : dir.Names()) files[name] = dir.Read(name);
    return files;
  }

  test::TempFolder dir;
  Database db;
  Settings settings;
  ScriptedPrompts prompts;
};

// For each kind of call and each n up to the number of such calls a whole save makes, the
// n-th call fails; also on a file system without hard links, where the backup is a copy.
TEST_F(SafeSaveTest, EveryFailingCallOfASaveWithBackupLeavesBothFilesAsTheyWere) {
  for (bool noHardLinks : {false, true}) {
    SCOPED_TRACE(noHardLinks ? "without hard links" : "with hard links");
    FailingFileCalls counting;
    counting.noHardLinks = noHardLinks;
    WriteOldFiles();
    {
      const ScopedFileCalls installed(counting);
      ASSERT_TRUE(SaveDatabase(db, settings, prompts));
    }
    EXPECT_EQ(dir.Read("family.GEN"), DatabaseFileBytes(db.persons, db.families));
    EXPECT_EQ(dir.Read("family.BAK"), kOldDatabase);
    EXPECT_EQ(Folder().size(), 2u);

    int failures = 0;
    for (Call call : test::kFailingCalls) {
      for (int n = 1; n <= counting.Made(call); ++n) {
        SCOPED_TRACE(std::string(test::CallName(call)) + " " + std::to_string(n));
        WriteOldFiles();
        const auto before = Folder();
        FailingFileCalls failing;
        failing.noHardLinks = noHardLinks;
        failing.failing = FailingFileCalls::Failure{call, n};
        prompts.shown.clear();
        db.dataChanged = true;
        {
          const ScopedFileCalls installed(failing);
          EXPECT_FALSE(SaveDatabase(db, settings, prompts));
        }
        EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kCannotWrite, true}}));
        EXPECT_TRUE(db.dataChanged);
        EXPECT_EQ(Folder(), before);
        ++failures;
      }
    }
    // Two renames (the new file into place, the old one to the backup), and a link or a copy.
    EXPECT_EQ(counting.Made(Call::kRename), 2);
    EXPECT_GE(failures, noHardLinks ? 9 : 6);
  }
}

TEST_F(SafeSaveTest, AProfileThatCannotBeWrittenStaysWhole) {
  const std::filesystem::path profile = dir.path() / kProfileFileName;
  Settings old;
  old.sortOrder = 3;
  SaveProfile(old, profile);
  const std::vector<uint8_t> before = dir.Read(kProfileFileName);
  for (Call call : {Call::kOpen, Call::kWrite, Call::kFsync, Call::kClose, Call::kRename}) {
    SCOPED_TRACE(test::CallName(call));
    FailingFileCalls failing;
    failing.failing = FailingFileCalls::Failure{call, 1};
    {
      const ScopedFileCalls installed(failing);
      SaveProfile(settings, profile);
    }
    EXPECT_EQ(Folder(), (std::map<std::string, std::vector<uint8_t>>{{kProfileFileName, before}}));
  }
  SaveProfile(settings, profile);
  EXPECT_EQ(dir.Read(kProfileFileName), ProfileBytes(settings));
}

TEST_F(SafeSaveTest, APlantedLinkBesideTheDatabaseIsNeverWrittenThrough) {
  WriteOldFiles();
  dir.Write("victim", {'v'});
  for (const char* planted : {"family.GEN.tmp", ".family.GEN.tmp", "family.tmp"})
    std::filesystem::create_symlink(dir.path() / "victim", dir.path() / planted);
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_EQ(dir.Read("victim"), std::vector<uint8_t>{'v'});
  EXPECT_EQ(dir.Read("family.GEN"), DatabaseFileBytes(db.persons, db.families));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "family.GEN.tmp"));
}

TEST_F(SafeSaveTest, TheFirstSaveWithBackupsKeepsAnOlderBackup) {
  dir.Write("family.BAK", kOldBackup);
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_EQ(dir.Read("family.BAK"), kOldBackup);
  EXPECT_EQ(Folder().size(), 2u);
}

TEST_F(SafeSaveTest, ANewFileTakesTheFileModeMask) {
  const mode_t mask = ::umask(027);
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(db.currentFileName.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Past the file size limit the write fails and is reported; the program is not ended.
TEST_F(SafeSaveTest, AFileSizeLimitIsAReportedWriteError) {
  for (int i = 0; i < 200; ++i) test::AppendPerson(db).Slot(kSlotNotes).Set(std::string(100, 'x'));
  WriteOldFiles();
  // Run in a child process, which the signal would end.
  const auto saveOverTheLimit = [&] {
    IgnoreFileSizeSignal();
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved = SaveDatabase(db, settings, prompts);
    const bool reported = prompts.shown == std::vector<Shown>{{msg::kCannotWrite, true}};
    return !saved && reported && Folder().size() == 2 && dir.Read("family.GEN") == kOldDatabase;
  };
  EXPECT_EXIT(std::exit(saveOverTheLimit() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace talvikko
