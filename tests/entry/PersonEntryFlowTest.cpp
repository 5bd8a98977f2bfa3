// One whole entry: a person typed into the person data dialog with dates, places, a source,
// the other data, an address and notes, saved with the file commands and opened again.

#include "entry/PersonDialog.h"
#include "entry/PersonPage.h"
#include "model/DatabaseFile.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/TempFolder.h"

namespace talvikko::testing {
namespace {

// Fixture for the round trip: both settings are put to 1 before a dialog opens, and date format 1
// is what turns "22 mar 1955" into "22 Mar 1955" at the commit.
class PersonEntryFlowTest : public EntryTest {
 protected:
  PersonEntryFlowTest() {
    app.settings().sortOrder = 1;
    app.settings().dateFormat = 1;
  }

  test::TempFolder dir;
};

TEST_F(PersonEntryFlowTest, APersonEnteredInTheDialogComesBackFromTheFile) {
  AddPerson("Olli Virtanen");
  db().dataChanged = false;

  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    d.Press(pd::kNew);
    Type(d, pd::kName, "Aino Virtanen");
    // A new person starts out male, so one Space on the box clears it.
    Key(d.Item(pd::kMale), Qt::Key_Space);  // not male
    PersonPage& events = d.Page(1);
    Type(events, ev::kBirthDate, "22 mar 1955");
    Type(events, ev::kBirthPlace, "Oulu");
    Type(events, ev::kDeathDate, "14 feb 2020");
    Type(events, ev::kDeathPlace, "Kemi");
    // Opens the source dialog at once, and the SOURCE_DATA step set below plays it to the end
    // before the typing goes on with page 2.
    events.Press(ev::kBirthSource);
    d.Press(pd::kData2);
    Type(d.Page(2), ctl::perseditsub2::kMaidenName, "Koski");
    Type(d.Page(2), ctl::perseditsub2::kOccupation, "Teacher");
    Type(d.Page(2), ctl::perseditsub2::kFreeField1, "Lutheran");
    d.Press(pd::kAddress);
    QWidget* address = d.Page(3).Item(ctl::perseditsub34::kText);
    QTest::keyClicks(address, "Kirkkokatu 1");
    // Return breaks the line inside the address field instead of committing the form; the record
    // holds the break as CR LF.
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Oulu");
    d.Press(pd::kNotes);
    Type(d.Page(4), ctl::perseditsub34::kText, "Emigrated in 1980");
    d.Press(pd::kExit);
  });
  seam.ExpectDialog("SOURCE_DATA", [](Dialog& d) {
    Type(d, ctl::source_data::kText, "Parish register of Oulu");
    // The mark starts as "0" and the field takes one character, so it is emptied before "2" is
    // typed.
    d.SetItemText(ctl::source_data::kQuality, "");
    Type(d, ctl::source_data::kQuality, "2");
    d.Press(ctl::source_data::kOkButton);
  });
  RunPersonDialog(nullptr, app);
  ASSERT_TRUE(seam.AllStepsTaken());
  ASSERT_EQ(db().persons.count(), 2);
  EXPECT_TRUE(db().dataChanged);

  const QString path = QString::fromStdString(dir.Path("FAMILY.GEN"));
  seam.ExpectSaveFile(path);
  ASSERT_TRUE(SaveDatabaseAs(db(), app.prompts()));
  EXPECT_FALSE(db().dataChanged);
  // Empties the database, so whatever is found below has come out of the file.
  NewDatabase(db());
  seam.ExpectOpenFile(path);
  ASSERT_TRUE(OpenDatabase(db(), app.state().streamTypes, app.prompts()));

  ASSERT_EQ(db().persons.count(), 2);
  // Taken after the reopening, as the persons from before it are gone. Aino is second in the list,
  // behind Olli, and so has number 2.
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
  // No source was entered for the death, so its quality is still the "0" it began with.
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
