// The printout selection headless: how it opens, the options each printout type sets, OK
// opening the printout window and Exit keeping the check states.

#include "printouts/PrintoutSelectionDialog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "dialogkit/PersonPickers.h"
#include "printouts/PrintoutWindow.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/PrintoutsIds.h"
#include "shell/Application.h"
#include "tests/support/ChoosePerson.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "tests/support/ShownDialog.h"

namespace talvikko::test {
namespace {

namespace id = ctl::list_select;

// Drives the printout selection dialog with real mouse clicks and compares the states of its
// radios and boxes with what each printout type should allow. The dialog starts from the item
// states saved in the settings, a click on a type enables or grays the other groups, OK opens a
// printout window from the choices, and Exit writes the enabled boxes back. Settings and printouts
// state are shared through app, so a test can prepare them before opening and inspect them after
// closing. Dialogs and messages go to a scripted seam.
class SelectionDialogTest : public ::testing::Test {
 protected:
  SelectionDialogTest() {
    anna = family.AddPerson("Anna", false);
    family.AddPerson("Bert");
  }
  // The dialog was opened on app, so it is destroyed while app is still there.
  ~SelectionDialogTest() override { dialog.reset(); }

  // May be called again once the dialog has ended, to get one that reads the saved states afresh.
  PrintoutSelectionDialog& OpenDialog() { return OpenShown(dialog, nullptr, app); }

  // A simulated mouse click goes through the widget, so a grayed control ignores it as it would
  // for a user.
  void Click(int control) { QTest::mouseClick(dialog->Item(control), Qt::LeftButton); }

  // The qualified name is needed: this method hides the free function of the same name, and an
  // unqualified call would find the method.
  void ChoosePerson(int person) { test::ChoosePerson(dialog->ItemAs<PersonPickerCombo>(id::kPerson), family.P(person)); }

  // Both ends are included, and the controls must have consecutive ids. A state is 0 for
  // unchecked, 1 for checked and 2 for grayed.
  std::vector<int> States(int first, int last) const {
    std::vector<int> states;
    for (int control = first; control <= last; ++control) states.push_back(dialog->CheckState(control));
    return states;
  }

  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
  int anna = 0;
  std::unique_ptr<PrintoutSelectionDialog> dialog;
};

TEST_F(SelectionDialogTest, OpensWithTheIndexOfAllPersonsAndTheSavedHeaderStates) {
  auto& saved = app.settings().printoutItems;
  saved[0] = 1;   // "Sex", grayed for the index
  saved[12] = 1;  // "Header"
  saved[14] = 1;  // "Date"
  // Labels are numbered from 1 and controls from an offset of 0, so label 2 belongs to the second
  // free field control.
  app.settings().SetFreeFieldLabel(2, "Nickname :");
  PrintoutSelectionDialog& d = OpenDialog();
  EXPECT_EQ(d.windowTitle(), "Setup of printouts");
  EXPECT_EQ(d.CheckState(id::kPersonIndex), 1);
  EXPECT_EQ(States(id::kOnePerson, id::kAllPersons), (std::vector<int>{2, 2, 2, 1}));
  EXPECT_EQ(States(id::kByFirstName, id::kByBirthDate), (std::vector<int>{2, 2, 2, 2}));
  // The saved "Sex" is hidden behind the grayed state: all twelve data boxes report 2, while the
  // three header boxes show items 12 to 14 as saved.
  EXPECT_EQ(States(id::kFirstData, id::kLastData), std::vector<int>(12, 2));
  EXPECT_EQ(States(id::kFirstHeader, id::kLastHeader), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(d.ItemText(id::kFirstFreeField + 1), "Nickname :");
  EXPECT_EQ(d.Item(id::kFirstFreeField + 1)->accessibleName(), "Nickname :");
  Click(id::kOnePerson);  // a grayed radio cannot be chosen
  EXPECT_EQ(d.CheckState(id::kOnePerson), 2);
  Click(ctl::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kPrintoutSelection);
}

TEST_F(SelectionDialogTest, EachPrintoutTypeSetsItsIncludeSortDataAndHeaderOptions) {
  // Include 121-124, the data boxes enabled, sort 151-154, the header boxes enabled.
  struct Row {
    int radio;
    std::vector<int> include;
    bool data;
    std::vector<int> sort;
    bool header;
  };
  const Row rows[] = {
      {id::kPersonList, {1, 0, 0, 0}, true, {1, 0, 0, 0}, true},
      {id::kPersonSheets, {1, 0, 0, 0}, false, {1, 0, 0, 0}, false},
      {id::kWorksheets, {1, 0, 0, 0}, false, {1, 0, 0, 0}, false},
      {id::kMissingData, {1, 0, 0, 0}, false, {1, 0, 0, 0}, true},
      {id::kPersonIndex, {2, 2, 2, 1}, false, {2, 2, 2, 2}, true},
      {id::kDescendantSheet, {2, 2, 1, 2}, true, {2, 2, 2, 2}, true},
      {id::kBlankWorksheets, {2, 2, 2, 2}, false, {2, 2, 2, 2}, false},
  };
  app.settings().printoutItems[1] = 1;   // "Birth data"
  app.settings().printoutItems[13] = 1;  // "Page numbering"
  OpenDialog();
  for (const Row& row : rows) {
    // Coming from a type that checks "1 person" and "by first name" and from one that grays them.
    for (int before : {id::kPersonList, id::kBlankWorksheets}) {
      // Clicking the radio that is already checked would test no change of type. With seven rows
      // and two starting types this leaves 12 transitions.
      if (before == row.radio) continue;
      Click(before);
      Click(row.radio);
      EXPECT_EQ(States(id::kOnePerson, id::kAllPersons), row.include) << row.radio << " after " << before;
      EXPECT_EQ(States(id::kByFirstName, id::kByBirthDate), row.sort) << row.radio << " after " << before;
      // Enabled boxes return with their saved states, not blank: "Birth data" at index 1 is
      // checked even when the type before had grayed it.
      std::vector<int> data(12, row.data ? 0 : 2);
      if (row.data) data[1] = 1;
      EXPECT_EQ(States(id::kFirstData, id::kLastData), data) << row.radio;
      const std::vector<int> header = row.header ? std::vector<int>{0, 1, 0} : std::vector<int>(3, 2);
      EXPECT_EQ(States(id::kFirstHeader, id::kLastHeader), header) << row.radio;
      // The radios are laid out in the order of the printout types, so the type is the control id
      // less a fixed base.
      EXPECT_EQ(app.printouts().context.printoutType, row.radio - id::kTypeBase);
    }
  }
}

TEST_F(SelectionDialogTest, ExitKeepsTheSavedStatesOfGrayedBoxesAndTheCloseBoxStoresNothing) {
  auto& saved = app.settings().printoutItems;
  saved.fill(0);
  saved[3] = 1;
  OpenDialog();
  Click(id::kPersonList);
  Click(id::kFirstData);       // "Sex" on
  Click(id::kFirstData + 3);   // "Death data" off
  Click(id::kFirstHeader + 2); // "Date" on
  Click(id::kPersonSheets);    // grays data and header boxes
  Click(id::kExit);
  EXPECT_TRUE(dialog->Ended());
  // The boxes were changed while enabled but are grayed at Exit, so none of the three clicks
  // reaches the settings.
  EXPECT_EQ(saved[0], 0);
  EXPECT_EQ(saved[3], 1);
  EXPECT_EQ(saved[14], 0);

  OpenDialog();
  Click(id::kPersonList);
  Click(id::kFirstData);
  Click(id::kFirstHeader + 2);
  // Closing this way drops the clicks even though the boxes are enabled, unlike Exit.
  dialog->SendCommand(ctl::kCancel);  // the close box
  EXPECT_TRUE(dialog->Ended());
  EXPECT_EQ(saved[0], 0);

  OpenDialog();
  Click(id::kDescendantSheet);  // data enabled, header enabled
  Click(id::kFirstData);
  Click(id::kFirstHeader + 2);
  Click(id::kExit);
  // "Sex" was saved as 0, so a single click turns it on. "Death data" was not touched and is
  // stored as it was loaded.
  EXPECT_EQ(saved[0], 1);
  EXPECT_EQ(saved[3], 1);
  EXPECT_EQ(saved[14], 1);
}

TEST_F(SelectionDialogTest, OkOpensOneWindowAtATimeWhichClosesWithTheDialog) {
  OpenDialog();
  Click(id::kPersonList);
  Click(id::kOk);  // "1 person" without a person: nothing happens
  EXPECT_EQ(dialog->window(), nullptr);
  // An empty log shows that not even a message was raised.
  EXPECT_TRUE(seam.Log().empty());
  Click(id::kAllPersons);
  Click(id::kFirstData);
  Click(id::kOk);
  Settle();
  // A guarded pointer, because the window is deleted later when the dialog exits and the test then
  // checks for null.
  QPointer<PrintoutWindow> window = dialog->window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Person-list for all persons");
  EXPECT_TRUE(app.printouts().context.dataFlags[kSexFlag]);
  EXPECT_EQ(app.printouts().printList->count(), 2);
  // While it is open OK and the type change do nothing but check the radio.
  Click(id::kPersonSheets);
  EXPECT_EQ(dialog->CheckState(id::kPersonSheets), 1);
  // Still 1 and not 2: the data boxes are not grayed for the new type, so the dialog keeps
  // describing the open window.
  EXPECT_EQ(States(id::kFirstData, id::kLastData)[0], 1);
  EXPECT_EQ(app.printouts().context.printoutType, printout_type::kPersonList);
  Click(id::kOk);
  EXPECT_EQ(dialog->window(), window.data());
  EXPECT_EQ(window->windowTitle(), "Person-list for all persons");
  // Leaving the dialog also takes down the window and, with it, the print list.
  Click(id::kExit);
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(app.printouts().windowOpen);
  EXPECT_EQ(app.printouts().printList, nullptr);
}

TEST_F(SelectionDialogTest, AncestorsOfTheChosenPersonAndTenBlankWorksheetsWithoutAPerson) {
  const int mother = family.AddPerson("Mother", false);
  family.AddFamily(0, mother, {anna});
  OpenDialog();
  Click(id::kWorksheets);
  Click(id::kAncestorsOf);
  ChoosePerson(anna);
  Click(id::kOk);
  ASSERT_NE(dialog->window(), nullptr);
  EXPECT_EQ(dialog->window()->windowTitle(), "Worksheets for ancestors of Anna");
  // Anna herself and her mother; the family was entered with 0 for the father, which adds nobody.
  EXPECT_EQ(app.printouts().printList->count(), 2);
  EXPECT_FALSE(dialog->window()->MenuAction(menu_id::list_window::kWriteToFile)->isEnabled());
  // OK does nothing while a window is open, so this one must be gone before the second printout.
  dialog->window()->close();
  Settle();

  Click(id::kBlankWorksheets);
  // Clears the choice made above, so the blank worksheets are shown to start without a person.
  dialog->ItemAs<PersonPickerCombo>(id::kPerson)->SetSelection(-1);
  Click(id::kOk);
  ASSERT_NE(dialog->window(), nullptr);
  EXPECT_EQ(dialog->window()->windowTitle(), "10 blank worksheets");
  EXPECT_EQ(app.printouts().printList->count(), 10);
}

}  // namespace
}  // namespace talvikko::test
