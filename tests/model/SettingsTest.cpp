// The settings record, its installation values and the profile file.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ByteBuilder.h"
#include "ScriptedPrompts.h"
#include "model/DatabaseFile.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using test::ByteBuilder;

// Registers the settings type and no record types, so a profile that starts with a family's or
// collection's type number counts as damaged further down.
StreamTypes SettingsTypes() {
  StreamTypes types;
  RegisterSettingsType(types);
  return types;
}

// A record in which every field differs from its installation value.
Settings Changed() {
  // Distinct numbers in the rectangle, the labels and the tags let a swap of neighbours show in
  // the byte and round-trip checks. The reserved fields are filled too, since they must survive
  // reading and writing like the rest.
  Settings s;
  for (auto& set : s.treeItems) set.fill(true);
  s.treePrintFont = LogFont::Make(-20, 700, "TIMES");
  s.printoutFont = LogFont::Make(-10, 400, "COURIER");
  s.printoutItems.fill(1);
  s.useBackup = s.autoSave = s.autoOpen = true;
  s.fullSizeWindows.fill(true);
  s.reserved1 = {1, 2, 3};
  s.SetAutoOpenFile("/home/user/suku.gen");
  s.mainWindowRect = {1, 2, 3, 4};
  s.SetFreeFieldLabel(1, "Phone :");
  s.SetFreeFieldLabel(2, "Title :");
  s.SetFreeFieldLabel(3, "School :");
  s.sortOrder = 4;
  s.freeFieldTags = {5, 6, 7};
  s.dateFormat = 3;
  s.reserved2.fill(9);
  return s;
}

TEST(Settings, InstallationValues) {
  const Settings s;
  // Tree kinds count from 1, while the flags inside a set count from 0. Items 0, 1 and 5 start
  // switched on for each kind.
  for (int kind = 1; kind <= 4; ++kind) {
    TreeItemFlags expected{};
    expected[0] = expected[1] = expected[5] = true;
    EXPECT_EQ(s.TreeItems(kind), expected) << "tree kind " << kind;
  }
  EXPECT_EQ(s.treePrintFont, LogFont::Make(-42, 400, "ARIAL"));
  EXPECT_EQ(s.printoutFont, s.treePrintFont);
  EXPECT_EQ(s.mainWindowRect, (WindowRect{60, 60, 560, 310}));
  EXPECT_EQ(s.FreeFieldLabel(1), "My choice 1 :");
  EXPECT_EQ(s.FreeFieldLabel(3), "My choice 3 :");
  EXPECT_EQ(s.sortOrder, 1);
  EXPECT_EQ(s.dateFormat, 0);
  EXPECT_FALSE(s.autoOpen);
  EXPECT_EQ(s.AutoOpenFile(), "");
}

TEST(Settings, FieldsSitAtTheirOffsets) {
  // Offsets count from the start of the record; in the profile file each lies two bytes further
  // on, after the type word.
  const auto b = Changed().ToBytes();
  // Words are stored low byte first. The cast brings back the sign: -20 is stored as EC FF, joined
  // to 65516 and narrowed to -20.
  auto word = [&](std::size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); };
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[63], 1);
  EXPECT_EQ(word(64), -20);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[64 + 18])), "TIMES");
  EXPECT_EQ(word(114), -10);
  // First and last of the 16 words of printoutItems, which fill bytes 164 to 195.
  EXPECT_EQ(word(164), 1);
  EXPECT_EQ(word(194), 1);
  // The switches take one byte each: useBackup at 196, autoSave at 197, autoOpen at 198, then ten
  // window flags from 199 to 208.
  EXPECT_EQ(b[196], 1);
  EXPECT_EQ(b[198], 1);
  EXPECT_EQ(b[208], 1);
  EXPECT_EQ(b[209], 1);
  EXPECT_EQ(b[211], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[212])), "/home/user/suku.gen");
  // The path field is 41 bytes, 212 to 252, so the rectangle starts at an odd offset. The record
  // is packed; padding added for alignment would shift everything after it.
  EXPECT_EQ(word(253), 1);
  EXPECT_EQ(word(259), 4);
  // Labels lie 16 bytes apart, at 261, 277 and 293, which puts the sort order at 309.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[261])), "Phone :");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[293])), "School :");
  EXPECT_EQ(word(309), 4);
  EXPECT_EQ(word(311), 5);
  EXPECT_EQ(word(315), 7);
  EXPECT_EQ(word(317), 3);
  EXPECT_EQ(b[319], 9);
  // Last byte of the record, which is therefore 329 bytes long.
  EXPECT_EQ(b[328], 9);
}

TEST(Settings, ResetRestoresEveryField) {
  // Starting from changed values exposes any field that ApplyDefaults forgets to set.
  Settings s = Changed();
  ApplyDefaults(s);
  EXPECT_EQ(s, Settings());
}

TEST(Settings, TextsAreCutToTheirFields) {
  Settings s;
  s.SetAutoOpenFile(std::string(50, 'a'));
  s.SetFreeFieldLabel(2, "A label much too long");
  // One byte of each field is kept for the terminating zero: 40 characters fit in the 41-byte path
  // and 15 in a 16-byte label.
  EXPECT_EQ(s.AutoOpenFile(), std::string(40, 'a'));
  EXPECT_EQ(s.FreeFieldLabel(2), "A label much to");
}

TEST(Settings, FreeFieldWithTagGivesTheFirstField) {
  Settings s;
  s.freeFieldTags = {0, 5, 5};
  // The result is a field number counted from 1: fields 2 and 3 both carry tag 5, and the lower
  // wins.
  EXPECT_EQ(FreeFieldWithTag(s, 5), 2);
  EXPECT_EQ(FreeFieldWithTag(s, 3), std::nullopt);
  // Tag 0 finds nothing, even though field 1 holds 0 here.
  EXPECT_EQ(FreeFieldWithTag(s, 0), std::nullopt);
}

TEST(Profile, RecordRoundTrips) {
  const auto types = SettingsTypes();
  const auto read = ReadProfile(ProfileBytes(Changed()), types);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Changed());
}

TEST(Profile, ShortRecordKeepsTheInstallationValuesForTheRest) {
  const auto types = SettingsTypes();
  auto bytes = ProfileBytes(Changed());
  // Keeps the type word and 200 record bytes. The cut falls just after the first window flag at
  // offset 199, so that flag is read and the second keeps its installation value.
  bytes.resize(2 + 200);
  const auto read = ReadProfile(bytes, types);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->useBackup);
  EXPECT_TRUE(read->autoSave);
  EXPECT_TRUE(read->autoOpen);
  EXPECT_TRUE(read->fullSizeWindows[0]);
  EXPECT_FALSE(read->fullSizeWindows[1]);
  EXPECT_EQ(read->AutoOpenFile(), "");
  EXPECT_EQ(read->mainWindowRect, (WindowRect{60, 60, 560, 310}));
  EXPECT_EQ(read->sortOrder, 1);
  const auto got = read->ToBytes(), changed = Changed().ToBytes(), defaults = Settings().ToBytes();
  // Comparing bytes also covers the fields not checked by name: the first 200 come from the file,
  // the rest from the defaults.
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + 200, changed.begin()));
  EXPECT_TRUE(std::equal(got.begin() + 200, got.end(), defaults.begin() + 200));
}

TEST(Profile, BytesAfterTheRecordAreNotRead) {
  const auto types = SettingsTypes();
  auto bytes = ProfileBytes(Changed());
  bytes.insert(bytes.end(), {1, 2, 3});
  const auto read = ReadProfile(bytes, types);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, Changed());
}

class ProfileFileTest : public ::testing::Test {
 protected:
  test::TempFolder dir;
  StreamTypes types = SettingsTypes();
};

TEST_F(ProfileFileTest, MissingReadAndDamaged) {
  // Nothing has been written yet. A missing file has its own status, apart from a damaged one, and
  // still yields usable settings.
  const LoadedProfile missing = LoadProfile(dir.path() / kProfileFileName, types);
  EXPECT_EQ(missing.status, ProfileStatus::kMissing);
  EXPECT_EQ(missing.settings, Settings());

  SaveProfile(Changed(), dir.path() / kProfileFileName);
  // Two bytes of type word and 329 of record.
  EXPECT_EQ(dir.Read(kProfileFileName).size(), 331u);
  const LoadedProfile read = LoadProfile(dir.path() / kProfileFileName, types);
  EXPECT_EQ(read.status, ProfileStatus::kRead);
  EXPECT_EQ(read.settings, Changed());

  // In turn: an empty file, half a type word, a family's type number, and an empty person
  // collection, which is well formed but not a settings record.
  const std::vector<uint8_t> damaged[] = {{}, {0xEA}, ByteBuilder().Words({1001, 1}).bytes,
                                          ByteBuilder().Words({1004, 0, 10, 5}).bytes};
  for (const auto& bytes : damaged) {
    dir.Write(kProfileFileName, bytes);
    const LoadedProfile loaded = LoadProfile(dir.path() / kProfileFileName, types);
    EXPECT_EQ(loaded.status, ProfileStatus::kDamaged) << bytes.size() << " bytes";
    EXPECT_EQ(loaded.settings, Settings());
  }

  // The type word alone is enough for kRead: it is the shortest case of a short record.
  dir.Write(kProfileFileName, ByteBuilder().Word(1002).bytes);
  EXPECT_EQ(LoadProfile(dir.path() / kProfileFileName, types).status, ProfileStatus::kRead);
}

// A profile that cannot be written loses only this run's preferences: the command that wrote
// it (every save question writes it) goes on, and nobody is told.
TEST_F(ProfileFileTest, AProfileThatCannotBeWrittenStopsNoCommandAndIsNotReported) {
  Database db;
  // Unsaved changes make AskToSave put its question. The single queued answer is kNo, and a second
  // question would fail the test in ScriptedPrompts.
  db.dataChanged = true;
  test::ScriptedPrompts prompts;
  prompts.saveQuestion.push_back(SaveAnswer::kNo);
  // The folder "missing" does not exist, so the profile cannot be written there. The result is
  // still true, and the last check shows that the folder was not created along the way.
  EXPECT_TRUE(AskToSave(db, Settings(), prompts, dir.path() / "missing" / kProfileFileName));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.beeps, 0);
  EXPECT_FALSE(dir.Exists("missing"));
}

}  // namespace
}  // namespace talvikko
