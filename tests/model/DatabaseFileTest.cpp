// Database files as another program following the format writes them: read, kept complete
// and written back byte for byte; damaged files refused as a whole.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "ScriptedPrompts.h"
#include "model/DatabaseFile.h"
#include "tests/support/Records.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using test::ByteBuilder;
using test::ScriptedPrompts;
using test::Shown;

// A text slot as written: none (length 0), or the bytes of the text and its terminator.
using SlotText = std::optional<std::string>;

// The two texts can be missing, since a length word in the file tells whether they are there. Date
// and quality are fields of fixed size, 16 and 2 bytes, and have no such word; a test may also put
// bytes behind a terminator in them.
struct EventLayout {
  std::string date = "";  // raw 16 bytes; shorter means zero-padded
  std::string quality = "0";
  SlotText place, source;
};

// The counts in the header and the sizes of the vectors are independent: Assemble writes the
// header as given and then as many entries as the vectors hold. A layout is well formed only when
// header[8] equals events.size() and header[3] equals slots.size().
struct PersonLayout {
  std::vector<int> header;  // all header words, counts included
  std::vector<EventLayout> events;
  std::vector<SlotText> slots;
  int typeId = 1000;
};

// Assemble writes no header length for a family, as it does for a person. The header must
// therefore have exactly 41 words, or the marriage block would start at the wrong place for a
// reader.
struct FamilyLayout {
  std::vector<int> header;  // 41 words
  EventLayout marriage;
  std::string divorce = "";
  int typeId = 1001;
};

// With the defaults the two lists have their right type ids and limits above the sample's 4
// persons and 2 families. A test for damage starts from SampleFile and spoils what it is about.
struct FileLayout {
  int personListId = 1004;
  std::optional<int> personCount;  // the real count unless given
  int personLimit = 12;
  std::vector<PersonLayout> persons;
  int familyListId = 1005;
  int familyLimit = 10;
  std::vector<FamilyLayout> families;
};

// The "not significant" bytes of every slot entry differ, so that keeping them is visible.
struct Junk {
  // The counter runs on from one entry to the next: 41 42 43 44, then 45 46 47 48 in hex, and
  // starts again at 0 after FF.
  int next = 0x41;
  ByteBuilder& Put(ByteBuilder& b) {
    for (int i = 0; i < 4; ++i) b.Byte(next++ & 0xFF);
    return b;
  }
};

// An empty text and no text are different: an empty one gives 1, for its terminator alone, and
// nullopt gives 0. "Pori" gives 5.
int LengthOf(const SlotText& t) { return t ? static_cast<int>(t->size()) + 1 : 0; }
// Must write exactly as many bytes as LengthOf says, and none for a missing text: a reader finds
// the item after a text by that length.
void PutText(ByteBuilder& b, const SlotText& t) {
  if (t) b.Chars(*t).Byte(0);
}

// Writes 30 bytes: 16 of date, 2 of quality, and for each of the two texts a length word and four
// junk bytes. The texts are left to the caller, because those of a person follow only after the
// last of its event blocks.
void PutEventBlock(ByteBuilder& b, const EventLayout& e, Junk& junk) {
  b.Field(e.date, 16).Field(e.quality, 2);
  // The inner call runs first and returns the builder, so the length word stands before its junk.
  junk.Put(b.Word(LengthOf(e.place)));
  junk.Put(b.Word(LengthOf(e.source)));
}

struct Assembled {
  std::vector<uint8_t> bytes;
  std::size_t lastPlaceLength = 0;  // offset of the last family's place length word
};

// Writes the person list and then the family list, each opened by four words: type id, count,
// limit and 5. Nothing follows the last family. One Junk serves the whole file, so entries
// exchanged between records would show too.
Assembled Assemble(const FileLayout& layout) {
  ByteBuilder b;
  Junk junk;
  Assembled out;
  // A given personCount changes this word and nothing else. With 5 for the four persons of the
  // sample, a reader looking for the fifth meets the family list's type id, 1005.
  b.Words({layout.personListId, layout.personCount.value_or(static_cast<int>(layout.persons.size())),
           layout.personLimit, 5});
  for (const PersonLayout& p : layout.persons) {
    b.Words({p.typeId, static_cast<int>(p.header.size())});
    for (int w : p.header) b.Word(w);
    // The order is part of the format: all event blocks, all event texts with place before source,
    // all slot entries, all slot texts. Lengths and texts come in groups, not in pairs.
    for (const EventLayout& e : p.events) PutEventBlock(b, e, junk);
    for (const EventLayout& e : p.events) PutText(b, e.place), PutText(b, e.source);
    for (const SlotText& s : p.slots) junk.Put(b.Word(LengthOf(s)));
    for (const SlotText& s : p.slots) PutText(b, s);
  }
  b.Words({layout.familyListId, static_cast<int>(layout.families.size()), layout.familyLimit, 5});
  for (const FamilyLayout& f : layout.families) {
    b.Word(f.typeId);
    for (int w : f.header) b.Word(w);
    // Taken before the block is written: 16 bytes of date and 2 of quality stand before the place
    // length, hence 18. Each family overwrites the offset, so that of the last one remains.
    out.lastPlaceLength = b.size() + 18;
    PutEventBlock(b, f.marriage, junk);
    PutText(b, f.marriage.place);
    PutText(b, f.marriage.source);
    b.Field(f.divorce, 16);
  }
  out.bytes = std::move(b.bytes);
  return out;
}

// The header of a person: number, sex, parent family, marriages, with the given counts.
std::vector<int> PersonHeader(int number, int sex, int parentFamily, std::vector<int> marriages, int words = 20,
                              int slots = 10, int events = 4) {
  // Words not set below stay 0. The marriages start at word 13, so a header of 20 words has room
  // for seven (words 13 to 19); more would be written past the end of the vector.
  std::vector<int> h(static_cast<std::size_t>(words), 0);
  h[0] = number, h[1] = sex, h[3] = slots, h[4] = parentFamily, h[8] = events;
  h[5] = static_cast<int>(marriages.size());
  for (std::size_t i = 0; i < marriages.size(); ++i) h[13 + i] = marriages[i];
  return h;
}

std::vector<int> FamilyHeader(int number, int husband, int wife, std::vector<int> children) {
  // The children take words 4 to 39, which makes 36 positions, and word 40 lies behind them.
  // Unlike in a person, the record's own number is not the first word but word 3.
  std::vector<int> h(41, 0);
  h[0] = husband, h[1] = wife, h[2] = static_cast<int>(children.size()), h[3] = number;
  for (std::size_t i = 0; i < children.size(); ++i) h[4 + i] = children[i];
  return h;
}

// A male without parents or marriages. The four events and ten slots must match the counts that
// PersonHeader writes by default; the slots have no text, and neither have the events' places and
// sources.
PersonLayout NewPersonLayout(int number) {
  return {PersonHeader(number, 1, 0, {}), std::vector<EventLayout>(4), std::vector<SlotText>(10)};
}

// Husband 1 and wife 2 (a record of 22 words, 12 slots and 5 events) with child 4; person 3 is
// a placeholder, family 2 a dissolved one.
FileLayout SampleFile() {
  FileLayout layout;
  PersonLayout husband = NewPersonLayout(1);
  husband.header = PersonHeader(1, 1, 0, {1});
  husband.header[7] = 3;  // a generation left from an earlier descendant list
  // The length 13 is given because the literal has a zero byte after the ten characters of the
  // date. The date must read as 12.03.1901, while the x and y behind the zero have to come back
  // when the file is saved.
  husband.events[0] = {std::string("12.03.1901\0xy", 13), "2", "Turku", "Church book"};
  husband.events[2] = {"1960", "0", "", std::nullopt};
  husband.slots[0] = "Matti Virtanen";
  husband.slots[4] = "MV1";
  husband.slots[6] = "Line one\r\nLine two";

  PersonLayout wife;
  wife.header = PersonHeader(2, 0, 0, {1}, 22, 12, 5);
  // Words 20 and 21 lie beyond the usual 20. They get values, one of them negative, so that losing
  // them would change the bytes written back.
  wife.header[20] = 77, wife.header[21] = -2;
  wife.events.resize(5);
  wife.events[0] = {"1905", "1", "Pori", std::nullopt};
  wife.events[4] = {"extra event", "9", "Elsewhere", "Letter"};
  wife.slots.resize(12);
  wife.slots[0] = "Anna Virtanen";
  wife.slots[1] = "Lind";
  // An empty text, stored as length 1, beside slots with no text at all, stored as length 0:
  // saving must not turn one into the other.
  wife.slots[7] = "";
  wife.slots[10] = "slot eleven";
  // The first two bytes are no valid UTF-8, so the text comes through only if it is handled as
  // plain bytes.
  wife.slots[11] = "\xe4\xf6 twelve";

  PersonLayout child = NewPersonLayout(4);
  child.header = PersonHeader(4, 0, 1, {});
  child.slots[0] = "Liisa Virtanen";

  // Persons are found by their place, counted from 1. The placeholder, whose own number is 0, must
  // stand third for the child to be person 4.
  layout.persons = {husband, wife, NewPersonLayout(0), child};

  FamilyLayout family;
  family.header = FamilyHeader(1, 1, 2, {4});
  // The last header word, behind the 36 child positions, is filled so that it is seen to be kept.
  family.header[40] = 7;
  family.marriage = {"1925", "1", "Helsinki", ""};
  // The first byte is zero, so the date reads as empty, but the three letters after it must still
  // be written back.
  family.divorce = std::string("\0old", 4);
  FamilyLayout dissolved{FamilyHeader(0, 0, 0, {}), {}, ""};
  layout.families = {family, dissolved};
  return layout;
}

StreamTypes RecordTypes() {
  StreamTypes types;
  RegisterRecordTypes(types);
  RegisterSettingsType(types);
  return types;
}

class DatabaseFileTest : public ::testing::Test {
 protected:
  // A database in memory that a refused file must leave alone.
  void SetUp() override {
    // The values differ from those of a new database (no persons, NONAME.GEN, nothing changed) and
    // of one just opened, so ExpectUntouched notices a refused file that replaced or reset them.
    test::AppendPerson(db, "Keep Me");
    db.currentFileName = dir.Path("old.GEN");
    db.hasFileName = true;
    db.dataChanged = true;
  }
  void ExpectUntouched() const {
    // Fatal, because At(0) below needs a person in the list. It ends this helper but not the test
    // that called it.
    ASSERT_EQ(db.persons.count(), 1);
    EXPECT_EQ(db.persons.At(0).Name(), "Keep Me");
    EXPECT_EQ(db.families.count(), 0);
    EXPECT_EQ(db.currentFileName, dir.Path("old.GEN"));
    EXPECT_TRUE(db.hasFileName);
    EXPECT_TRUE(db.dataChanged);
  }

  test::TempFolder dir;
  StreamTypes types = RecordTypes();
  Database db;
  ScriptedPrompts prompts;
};

// Opens the sample, looks at it through the accessors and saves it without an edit. The accessors
// count from 1 and the layout's vectors from 0: slots[11] is Slot(12), and events[4] is Event(5).
TEST_F(DatabaseFileTest, ForeignFileIsReadCompleteAndWrittenBackUnchanged) {
  const auto original = Assemble(SampleFile()).bytes;
  dir.Write("family.GEN", original);
  prompts.openChoices = {dir.Path("family.GEN")};
  ASSERT_TRUE(OpenDatabase(db, types, prompts));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.patterns, std::vector<std::string>{"*.GEN"});
  EXPECT_EQ(db.currentFileName, dir.Path("family.GEN"));
  EXPECT_TRUE(db.hasFileName);
  EXPECT_FALSE(db.dataChanged);

  ASSERT_EQ(db.persons.count(), 4);
  EXPECT_EQ(db.persons.limit(), 12);
  const Person& husband = *PersonByNumber(db, 1);
  EXPECT_EQ(husband.Name(), "Matti Virtanen");
  EXPECT_EQ(husband.Reference(), "MV1");
  EXPECT_EQ(husband.Marriage(1), 1);
  EXPECT_EQ(husband.generation(), 3);
  EXPECT_EQ(husband.Event(kBirth).date(), "12.03.1901");
  EXPECT_EQ(husband.Event(kBirth).quality(), "2");
  EXPECT_EQ(husband.Event(kBirth).source.text(), "Church book");
  // One byte, the terminator: the place is there but empty.
  EXPECT_EQ(husband.Event(kDeath).place.length(), 1);
  EXPECT_EQ(husband.Slot(kSlotNotes).text(), "Line one\r\nLine two");
  const Person& wife = *PersonByNumber(db, 2);
  EXPECT_FALSE(wife.IsMale());
  EXPECT_EQ(wife.headerLength(), 22);
  EXPECT_EQ(wife.slotCount(), 12);
  EXPECT_EQ(wife.eventCount(), 5);
  EXPECT_EQ(wife.Slot(12).text(), "\xe4\xf6 twelve");
  EXPECT_EQ(wife.Event(5).source.text(), "Letter");
  EXPECT_TRUE(PersonByNumber(db, 3)->IsPlaceholder());
  EXPECT_EQ(PersonByNumber(db, 4)->parentFamily(), 1);
  const Family& family = *FamilyByNumber(db, 1);
  EXPECT_EQ(family.husband(), 1);
  EXPECT_EQ(family.wife(), 2);
  EXPECT_EQ(family.childCount(), 1);
  EXPECT_EQ(family.Child(1), 4);
  EXPECT_EQ(family.marriage().place.text(), "Helsinki");
  EXPECT_EQ(family.divorceDate(), "");
  EXPECT_TRUE(FamilyByNumber(db, 2)->IsPlaceholder());

  Settings settings;
  // Opening has cleared the flag. It is set again so that the check after the save shows that
  // saving clears it.
  db.dataChanged = true;
  ASSERT_TRUE(SaveDatabase(db, settings, prompts));
  EXPECT_FALSE(db.dataChanged);
  // Covers what the accessors above do not show: the junk in the entries, the bytes behind a
  // terminator, the extra header words and the family list's limit.
  EXPECT_EQ(dir.Read("family.GEN"), original);
}

// Saving hands the bytes on a block at a time: together they are the file's bytes exactly, and
// after a block that could not be written no more are handed on.
TEST_F(DatabaseFileTest, WrittenInBlocksTheBytesAreTheSame) {
  // Hides the fixture's database, so that the 3000 persons made here are the only ones. Their
  // notes alone come to 1,500,000 characters, and the letter changes from person to person, so
  // blocks joined in a wrong order would show.
  Database db;
  for (int i = 1; i <= 3000; ++i) {
    test::AppendPerson(db).Slot(kSlotNotes).Set(std::string(500, static_cast<char>('a' + i % 26)));
  }
  const std::vector<uint8_t> whole = DatabaseFileBytes(db.persons, db.families);
  std::vector<uint8_t> joined;
  int blocks = 0;
  ASSERT_TRUE(WriteDatabaseFile(db.persons, db.families, [&](std::span<const uint8_t> block) {
    ++blocks;
    joined.insert(joined.end(), block.begin(), block.end());
    return true;
  }));
  EXPECT_GT(blocks, 1);
  EXPECT_EQ(joined, whole);

  int handed = 0;
  // The callback fails on its first call (1 > 1 is false) and would succeed from the second on. A
  // writer that went on after the failure would leave handed above 1.
  EXPECT_FALSE(WriteDatabaseFile(db.persons, db.families, [&](std::span<const uint8_t>) { return ++handed > 1; }));
  EXPECT_EQ(handed, 1);
}

// A record is put into the block as one piece: one far longer than the room left after the
// records before it (every text at its longest) is still written whole and in its place, and
// the file reads back as the records that were written.
TEST_F(DatabaseFileTest, RecordLongerThanTheRoomLeftIsWrittenWhole) {
  Database db;
  // With 10 slots and 4 events a record takes about 1 KB: 4 bytes of type id and header length, 40
  // of header, 120 of event blocks, 60 of slot entries and 801 of notes. Stopping 8 records early
  // leaves about 8 KB of the block free.
  const int before = static_cast<int>(ObjectWriter::kBlockSize / 1024) - 8;  // just under a block
  for (int i = 1; i <= before; ++i) test::AppendPerson(db).Slot(kSlotNotes).Set(std::string(800, 'n'));
  Person& longest = test::AppendPerson(db);
  // The texts get different letters, B to K for the ten slots, b to e for the places and l to o
  // for the sources, so that a text written in another's position is noticed.
  for (int s = 1; s <= longest.slotCount(); ++s)
    longest.Slot(s).Set(std::string(TextSlot::kMaxCharacters, static_cast<char>('A' + s)));
  for (int e = 1; e <= longest.eventCount(); ++e) {
    longest.Event(e).place.Set(std::string(TextSlot::kMaxCharacters, static_cast<char>('a' + e)));
    longest.Event(e).source.Set(std::string(TextSlot::kMaxCharacters, static_cast<char>('k' + e)));
  }
  test::AppendPerson(db, "After the longest");
  test::AppendFamily(db).marriage().source.Set(std::string(TextSlot::kMaxCharacters, 'm'));

  std::vector<uint8_t> joined;
  ASSERT_TRUE(WriteDatabaseFile(db.persons, db.families, [&](std::span<const uint8_t> block) {
    joined.insert(joined.end(), block.begin(), block.end());
    return true;
  }));
  // The 18 texts are the longest person's: 10 slots, and a place and a source for each of 4
  // events. The check makes sure that the data really outgrow one block by that much.
  EXPECT_GT(joined.size(), 18 * TextSlot::kMaxCharacters + ObjectWriter::kBlockSize);
  EXPECT_EQ(joined, DatabaseFileBytes(db.persons, db.families));

  const auto read = ReadDatabaseFile(joined, types);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->persons.count(), db.persons.count());
  // Fatal, so that the first person that differs ends the test instead of a report for every one
  // after it.
  for (std::size_t i = 0; i < static_cast<std::size_t>(db.persons.count()); ++i)
    ASSERT_TRUE(read->persons.At(i) == db.persons.At(i)) << "person " << i + 1;
  ASSERT_EQ(read->families.count(), 1);
  EXPECT_TRUE(read->families.At(0) == db.families.At(0));
}

TEST_F(DatabaseFileTest, DamagedFilesAreRefusedAndChangeNothing) {
  // A case spoils the file in one of two ways: change edits the layout before it is assembled,
  // patch edits the finished bytes. The unused one is nullptr, which makes an empty function that
  // the loop skips.
  const struct {
    const char* what;
    std::function<void(FileLayout&)> change;
    std::function<void(Assembled&)> patch;
  } cases[] = {
      {"person list of a wrong type id", [](FileLayout& s) { s.personListId = 1005; }, nullptr},
      {"family list of a wrong type id", [](FileLayout& s) { s.familyListId = 1003; }, nullptr},
      {"family in the person list", [](FileLayout& s) { s.persons[1].typeId = 1001; }, nullptr},
      {"type id 0 as an entry", [](FileLayout& s) { s.families[1].typeId = 0; }, nullptr},
      {"count above 16380", [](FileLayout& s) { s.personCount = 16381; }, nullptr},
      {"negative count", [](FileLayout& s) { s.personCount = -1; }, nullptr},
      {"count beyond the entries", [](FileLayout& s) { s.personCount = 5; }, nullptr},
      {"19 header words", [](FileLayout& s) { s.persons[0].header.pop_back(); }, nullptr},
      {"9 text slots", [](FileLayout& s) {
         // The count and the slots shrink together, so the record agrees with itself and is
         // refused for having too few slots, not for a mismatch.
         s.persons[0].header[3] = 9;
         s.persons[0].slots.pop_back();
       }, nullptr},
      {"3 events", [](FileLayout& s) {
         // Count and entries are reduced together here as well, which leaves the low number of
         // events as the reason.
         s.persons[0].header[8] = 3;
         s.persons[0].events.pop_back();
       }, nullptr},
      {"seven marriages", [](FileLayout& s) { s.persons[0].header[5] = 7; }, nullptr},
      {"37 children", [](FileLayout& s) { s.families[0].header[2] = 37; }, nullptr},
      {"text length past the end", nullptr, [](Assembled& a) {
         // Low byte first, this makes the length 255. In the sample the last family has no texts,
         // so only its 16 bytes of divorce date follow the marriage block.
         a.bytes[a.lastPlaceLength] = 0xFF;
         a.bytes[a.lastPlaceLength + 1] = 0x00;
       }},
      {"trailing bytes", nullptr, [](Assembled& a) { a.bytes.push_back(0); }},
      {"nothing after the person list", nullptr, [](Assembled& a) {
         // An empty database cut after 8 bytes: the four words that open the person list are
         // whole, and the family list is missing altogether.
         a.bytes = DatabaseFileBytes(PersonList{}, FamilyList{});
         a.bytes.resize(8);
       }},
      {"empty file", nullptr, [](Assembled& a) { a.bytes.clear(); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    FileLayout layout = SampleFile();
    if (k.change) k.change(layout);
    Assembled file = Assemble(layout);
    if (k.patch) k.patch(file);
    dir.Write("damaged.GEN", file.bytes);
    // The cases share one ScriptedPrompts, so messages from the case before must go, or the
    // comparison below would count them too.
    prompts.shown.clear();
    prompts.openChoices = {dir.Path("damaged.GEN")};
    EXPECT_FALSE(OpenDatabase(db, types, prompts));
    EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kDamagedDatabase, true}}));
    ExpectUntouched();
  }
}

TEST_F(DatabaseFileTest, EveryTruncationIsRefused) {
  const auto bytes = Assemble(SampleFile()).bytes;
  // The whole file must be readable first; otherwise the refusals below would prove nothing about
  // the cutting.
  ASSERT_TRUE(ReadDatabaseFile(bytes, types));
  // Runs from the empty file to one byte short of the whole, so cuts inside a word, a text and the
  // final date field are all tried.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(ReadDatabaseFile(std::span(bytes).first(size), types)) << "size " << size;
}

TEST_F(DatabaseFileTest, FileThatCannotBeOpenedChangesNothing) {
  // A folder under the chosen name must be reported like a missing file, with kCannotOpen and not
  // as a damaged database.
  std::filesystem::create_directory(dir.path() / "folder.GEN");
  for (const char* name : {"missing.GEN", "folder.GEN"}) {
    SCOPED_TRACE(name);
    prompts.shown.clear();
    prompts.openChoices = {dir.Path(name)};
    EXPECT_FALSE(OpenDatabase(db, types, prompts));
    EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kCannotOpen, true}}));
    ExpectUntouched();
  }
}

TEST_F(DatabaseFileTest, CancelledOpenChangesNothing) {
  // nullopt stands for a dialog closed without a choice; this is no error, so no message is
  // expected.
  prompts.openChoices = {std::nullopt};
  EXPECT_FALSE(OpenDatabase(db, types, prompts));
  EXPECT_TRUE(prompts.shown.empty());
  ExpectUntouched();
}

TEST_F(DatabaseFileTest, AutoOpenReadsTheSettingsFile) {
  // No open choice is scripted: the name comes from the settings alone, and the database of SetUp
  // is replaced as with OpenDatabase.
  dir.Write("auto.GEN", Assemble(SampleFile()).bytes);
  Settings settings;
  settings.autoOpen = true;
  settings.SetAutoOpenFile(dir.Path("auto.GEN"));
  AutoOpenDatabase(db, settings, types, prompts);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(db.persons.count(), 4);
  EXPECT_EQ(db.currentFileName, dir.Path("auto.GEN"));
  EXPECT_TRUE(db.hasFileName);
  EXPECT_FALSE(db.dataChanged);
}

TEST_F(DatabaseFileTest, AutoOpenFailureGoesOnWithTheUnnamedDatabase) {
  // Three bytes are less than the four words that open the person list, so this file exists but
  // cannot be read as a database.
  dir.Write("damaged.GEN", {1, 2, 3});
  const struct {
    const char* file;
    int message;
  } cases[] = {{"missing.GEN", msg::kNoAutoOpenFile}, {"damaged.GEN", msg::kDamagedDatabase}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    // A new database for each case, because the fixture's already has a person and a file name,
    // and the checks below expect neither.
    Database fresh;
    prompts.shown.clear();
    Settings settings;
    settings.SetAutoOpenFile(dir.Path(k.file));
    AutoOpenDatabase(fresh, settings, types, prompts);
    EXPECT_EQ(prompts.shown, (std::vector<Shown>{{k.message, true}}));
    EXPECT_EQ(fresh.persons.count(), 0);
    EXPECT_EQ(fresh.currentFileName, "NONAME.GEN");
    EXPECT_FALSE(fresh.hasFileName);
    EXPECT_FALSE(fresh.dataChanged);
  }
}

}  // namespace
}  // namespace talvikko
