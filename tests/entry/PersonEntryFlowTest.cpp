// One whole entry: a person typed into the person data dialog with dates, places, a source,
// the other data, an address and notes, saved with the file commands and opened again.

#include <filesystem>
#include <unistd.h>

#include "entry/PersonDialog.h"
#include "entry/PersonPage.h"
#include "model/DatabaseFile.h"
#include "tests/entry/EntryFixture.h"

namespace talvikko::testing {
namespace {

namespace fs = std::filesystem;

class PersonEntryFlowTest : public EntryTest {
 protected:
  PersonEntryFlowTest() : dir(fs::temp_directory_path() / ("talvik-entry-" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
    app.settings().sortOrder = 1;
    app.settings().dateFormat = 1;
  }
  ~PersonEntryFlowTest() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(PersonEntryFlowTest, APersonEnteredInTheDialogComesBackFromTheFile) {
  AddPerson("Olli Virtanen");
  db().dataChanged = false;

  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    d.Press(184);
    Type(d, 100, "Aino Virtanen");
    Key(d.Item(120), Qt::Key_Space);  // not male
    PersonPage& events = d.Page(1);
    Type(events, 131, "22 mar 1955");
    Type(events, 141, "Oulu");
    Type(events, 133, "14 feb 2020");
    Type(events, 143, "Kemi");
    events.Press(151);
    d.Press(172);
    Type(d.Page(2), 161, "Koski");
    Type(d.Page(2), 162, "Teacher");
    Type(d.Page(2), 164, "Lutheran");
    d.Press(173);
    QWidget* address = d.Page(3).Item(101);
    QTest::keyClicks(address, "Kirkkokatu 1");
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Oulu");
    d.Press(174);
    Type(d.Page(4), 101, "Emigrated in 1980");
    d.Press(183);
  });
  seam.ExpectDialog("SOURCE_DATA", [](Dialog& d) {
    Type(d, 101, "Parish register of Oulu");
    d.SetItemText(102, "");
    Type(d, 102, "2");
    d.Press(103);
  });
  RunPersonDialog(nullptr, app);
  ASSERT_TRUE(seam.AllStepsTaken());
  ASSERT_EQ(db().persons.count(), 2);
  EXPECT_TRUE(db().dataChanged);

  const QString path = QString::fromStdString((dir / "FAMILY.GEN").string());
  seam.ExpectSaveFile(path);
  ASSERT_TRUE(SaveDatabaseAs(db(), app.prompts()));
  EXPECT_FALSE(db().dataChanged);
  NewDatabase(db());
  seam.ExpectOpenFile(path);
  ASSERT_TRUE(OpenDatabase(db(), app.state().streamTypes, app.prompts()));

  ASSERT_EQ(db().persons.count(), 2);
  const Person& aino = db().persons.At(1);
  EXPECT_EQ(aino.number(), 2);
  EXPECT_EQ(aino.Name(), "Aino Virtanen");
  EXPECT_FALSE(aino.IsMale());
  EXPECT_EQ(aino.Event(kBirth).date(), "22 Mar 1955");
  EXPECT_EQ(aino.Event(kBirth).place.text(), "Oulu");
  EXPECT_EQ(aino.Event(kBirth).source.text(), "Parish register of Oulu");
  EXPECT_EQ(aino.Event(kBirth).quality(), "2");
  EXPECT_EQ(aino.Event(kDeath).date(), "14 Feb 2020");
  EXPECT_EQ(aino.Event(kDeath).place.text(), "Kemi");
  EXPECT_EQ(aino.Event(kDeath).quality(), "0");
  EXPECT_EQ(aino.Slot(kSlotMaidenName).text(), "Koski");
  EXPECT_EQ(aino.Slot(kSlotOccupation).text(), "Teacher");
  EXPECT_EQ(aino.Slot(kSlotFreeField1).text(), "Lutheran");
  EXPECT_EQ(aino.Slot(kSlotAddress).text(), "Kirkkokatu 1\r\nOulu");
  EXPECT_EQ(aino.Slot(kSlotNotes).text(), "Emigrated in 1980");
  EXPECT_EQ(db().persons.At(0).Name(), "Olli Virtanen");
}

}  // namespace
}  // namespace talvikko::testing
