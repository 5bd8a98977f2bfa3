// What views of a database hear, and when: the changes made through the model's operations,
// a batch of them, a replaced database and a new file name; and the database forms of the
// record operations, which mark the data changed only when they changed something.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedPrompts.h"
#include "model/Changes.h"
#include "model/DatabaseFile.h"
#include "model/Links.h"
#include "tests/support/Records.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

// Writes down what it hears, in order.
struct Recorder : DatabaseObserver {
  explicit Recorder(Database& db) : db(db) { db.observers.Add(*this); }
  ~Recorder() override { db.observers.Remove(*this); }
  void DatabaseReplaced() override { heard.push_back("replaced"); }
  void DataChanged() override { heard.push_back("changed"); }
  void FileNamed() override { heard.push_back("named " + db.currentFileName); }
  Database& db;
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

class ChangesTest : public ::testing::Test {
 protected:
  Person& AddPerson(bool male) { return test::AppendPerson(db, "", male); }

  test::TempFolder dir;
  Database db;
  test::ScriptedPrompts prompts;
};

TEST_F(ChangesTest, EachChangeIsToldOnceItIsCompleteAndABatchTellsOnceAtItsEnd) {
  Person& man = AddPerson(true);
  Person& woman = AddPerson(false);
  Recorder views(db);

  SetPersonField(db, man, field::kSlot + kSlotName, "Olli");
  EXPECT_EQ(views.heard, (Heard{"changed"}));
  EXPECT_TRUE(db.dataChanged);

  views.heard.clear();
  {
    const ChangeBatch batch(db.observers);
    // Linking makes a family, sets both spouses and adds a child: several changes.
    ASSERT_TRUE(LinkSpouses(db, man, woman, prompts));
    ASSERT_TRUE(AddChild(db, AddPerson(true), db.families.At(0)));
    {
      const ChangeBatch inner(db.observers);
      SetPersonField(db, woman, field::kSlot + kSlotName, "Aino");
    }
    EXPECT_TRUE(views.heard.empty());
  }
  EXPECT_EQ(views.heard, (Heard{"changed"}));
}

TEST_F(ChangesTest, OperationsThatChangeNothingTellNothing) {
  Person& man = AddPerson(true);
  Person& other = AddPerson(true);
  Family& family = test::AppendFamily(db);
  db.dataChanged = false;
  Recorder views(db);

  EXPECT_FALSE(SetWife(db, man, family, prompts));                  // the wrong sex
  EXPECT_FALSE(SetPersonField(db, man, 999, "x"));                  // no such field
  EXPECT_FALSE(RemoveFromFamily(db, other.number(), family));       // not in the family
  EXPECT_FALSE(LinkSpouses(db, man, other, prompts));               // the same sex
  EXPECT_TRUE(views.heard.empty());
  EXPECT_FALSE(db.dataChanged);
}

TEST_F(ChangesTest, NewRecordsAreNumberedForTheirPlace) {
  AddPerson(true);
  db.dataChanged = false;
  Recorder views(db);
  auto made = db.persons.NextRecord();
  EXPECT_EQ(made->number(), 2);
  // Numbered again as it enters: the list may have grown meanwhile.
  db.persons.AppendNew();
  Person* entered = AppendPerson(db, std::move(made));
  ASSERT_NE(entered, nullptr);
  EXPECT_EQ(entered->number(), 3);
  EXPECT_EQ(&db.persons.At(2), entered);
  EXPECT_EQ(views.heard, (Heard{"changed"}));
}

TEST_F(ChangesTest, FileCommandsTellReplacedThenNamedAndAnObserverMayLeaveOnTheWay) {
  AddPerson(true);
  Recorder first(db);
  // An observer that goes when the database is replaced, as a window that closes.
  std::unique_ptr<Recorder> leaving = std::make_unique<Recorder>(db);
  const DatabaseWatch closer{db.observers, {.replaced = [&leaving] { leaving.reset(); }}};
  Recorder last(db);

  NewDatabase(db);
  EXPECT_EQ(first.heard, (Heard{"replaced", "named NONAME.GEN"}));
  EXPECT_EQ(last.heard, first.heard);
  EXPECT_EQ(leaving, nullptr);

  first.heard.clear();
  prompts.saveChoices.push_back(dir.Path("family.gen"));
  ASSERT_TRUE(SaveDatabaseAs(db, prompts));
  EXPECT_EQ(first.heard, (Heard{"named " + dir.Path("family.gen")}));

  first.heard.clear();
  prompts.openChoices.push_back(dir.Path("family.gen"));
  StreamTypes types;
  RegisterRecordTypes(types);
  ASSERT_TRUE(OpenDatabase(db, types, prompts));
  EXPECT_EQ(first.heard, (Heard{"replaced", "named " + dir.Path("family.gen")}));
}

TEST_F(ChangesTest, ObserversStayWithTheDatabaseWhenItsContentsAreReplaced) {
  Recorder views(db);
  db = Database{};
  SetPersonField(db, test::AppendPerson(db), field::kSlot + kSlotName, "Olli");
  EXPECT_EQ(views.heard, (Heard{"changed"}));
}

}  // namespace
}  // namespace talvikko
