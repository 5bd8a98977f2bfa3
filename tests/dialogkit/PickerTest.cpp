// The person pickers as the user meets them: who is listed, what the lines show, choosing a
// line, and changing the sort order from the pop-up menus.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "tests/dialogkit/PickerDialog.h"

namespace talvikko::testing {
namespace {

using Lines_ = std::vector<std::string>;

// Persons are added in a different order from the one listed, so the expected lines also prove the
// sorting. The checks compare addresses, which is why the references from AddPerson are kept.
TEST_F(PickerTest, PickersListNeitherPlaceholdersNorNamelessPersons) {
  Person& hans = AddPerson("Hans Jensen");
  AddPerson("", "R9", "1900");
  AddPerson("Deleted");
  // Placeholder 3 is the third person added, "Deleted"; another AddPerson before it would shift
  // the number.
  state.db.persons.ReplaceWithPlaceholder(3);
  Person& ane = AddPerson("Ane Olsen");
  PickerDialog& d = OpenDialog();
  d.allPersons->Refill();
  d.proband->Refill();

  for (const PersonPickerList* list : {d.allPersons, d.proband}) {
    EXPECT_EQ(Lines(*list), (Lines_{"Ane Olsen", "Hans Jensen"}));
  }
  EXPECT_EQ(Lines(*d.chooser), (Lines_{"Ane Olsen", "Hans Jensen"}));  // filled when attached

  d.proband->SetSelection(1);
  EXPECT_EQ(d.proband->SelectedPerson(), &hans);
  d.chooser->SetSelection(0);
  EXPECT_EQ(d.chooser->SelectedPerson(), &ane);
}

TEST_F(PickerTest, NothingIsChosenBeforeTheUserChooses) {
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  EXPECT_EQ(d.allPersons->SelectedPerson(), nullptr);  // not filled yet
  d.allPersons->Refill();
  // Filling the list must not choose a line by itself.
  EXPECT_EQ(d.allPersons->SelectedPerson(), nullptr);
  EXPECT_EQ(d.chooser->Selection(), -1);
  EXPECT_EQ(d.chooser->SelectedPerson(), nullptr);
  EXPECT_EQ(d.chooser->Text(), "");
  EXPECT_EQ(d.chooser->lineEdit()->maxLength(), 79);
}

TEST_F(PickerTest, SortedByReferenceTheLinesShowTheReferencesAndEmptyOnesCanBeChosen) {
  // Set before the dialog opens, because the combo is filled when attached and is not refilled in
  // this test.
  state.settings.sortOrder = kSortReference;
  AddPerson("Hans Jensen", "B2");
  Person& ane = AddPerson("Ane Olsen", "");
  AddPerson("Kari Dahl", "A1");
  PickerDialog& d = OpenDialog();
  d.proband->Refill();

  EXPECT_EQ(Lines(*d.proband), (Lines_{"", "A1", "B2"}));
  EXPECT_EQ(Lines(*d.chooser), (Lines_{"", "A1", "B2"}));
  // A real click rather than SetSelection: a line without text must still be there for the mouse
  // to hit.
  QTest::mouseClick(d.proband->viewport(), Qt::LeftButton, {}, LineCentre(*d.proband, 0));
  EXPECT_EQ(d.proband->Selection(), 0);
  EXPECT_EQ(d.proband->SelectedPerson(), &ane);
}

// One menu choice and what the clicked picker must hold afterwards.
struct SortChoice {
  int item;  // 0: the menu is dismissed
  int16_t kind;
  Lines_ lines;
  // Checked apart from the lines because a reference does not name its person: "A7" has to lead to
  // Hans Jensen.
  std::string_view firstPerson;  // the name on line 0
};

// Found by gtest through the argument's namespace, so it has to stay in the same namespace as
// SortChoice.
void PrintTo(const SortChoice& c, std::ostream* os) { *os << "menu item " << c.item; }

class ListSortMenuTest : public PickerTest, public ::testing::WithParamInterface<SortChoice> {};

TEST_P(ListSortMenuTest, ChoosingASortOrderRefillsOnlyThisPicker) {
  state.settings.sortOrder = kSortReference;
  // By last name and by birth date the persons come in the same order, Kari, Hans, Ane; the line
  // text tells the two apart, "Dahl, Kari" against "Kari Dahl".
  AddPerson("Hans Jensen", "A7", "1950");
  AddPerson("Ane Olsen", "B3", "1960");
  AddPerson("Kari Dahl", "C1", "1940");
  PickerDialog& d = OpenDialog();
  d.allPersons->Refill();
  d.proband->Refill();

  // Scripted before the click, since the menu opens and is answered while mouseClick is still
  // running.
  seam.ExpectPopup(GetParam().item);
  QTest::mouseClick(d.proband->viewport(), Qt::RightButton, {}, LineCentre(*d.proband, 1));

  EXPECT_EQ(seam.LastPopupItems(), (std::vector<std::pair<int, QString>>{{kListSort, "Sort by first name"},
                                                                         {kListSort + 1, "Sort by lastname"},
                                                                         {kListSort + 2, "Sort by reference"},
                                                                         {kListSort + 3, "Sort by date of birth"}}));
  EXPECT_EQ(seam.LastPopupPoint(), QPoint(d.proband->width(), 0));
  EXPECT_EQ(d.proband->sortKind(), GetParam().kind);
  EXPECT_EQ(Lines(*d.proband), GetParam().lines);
  d.proband->SetSelection(0);
  // Stops the test here, as the next line dereferences the pointer.
  ASSERT_NE(d.proband->SelectedPerson(), nullptr);
  EXPECT_EQ(d.proband->SelectedPerson()->Name(), GetParam().firstPerson);

  // The choice must reach neither the shared setting nor the other two pickers, which still show
  // the references.
  EXPECT_EQ(state.settings.sortOrder, kSortReference);
  EXPECT_EQ(d.allPersons->sortKind(), kSortReference);
  EXPECT_EQ(Lines(*d.allPersons), (Lines_{"A7", "B3", "C1"}));
  EXPECT_EQ(Lines(*d.chooser), (Lines_{"A7", "B3", "C1"}));
}

// Item kListSort + 2 chooses the order already in force and 0 dismisses the menu, so both rows
// expect the starting state.
INSTANTIATE_TEST_SUITE_P(
    Choices, ListSortMenuTest,
    ::testing::Values(SortChoice{kListSort, kSortFirstName, {"Ane Olsen", "Hans Jensen", "Kari Dahl"}, "Ane Olsen"},
                      SortChoice{kListSort + 1, kSortLastName, {"Dahl, Kari", "Jensen, Hans", "Olsen, Ane"}, "Kari Dahl"},
                      SortChoice{kListSort + 2, kSortReference, {"A7", "B3", "C1"}, "Hans Jensen"},
                      SortChoice{kListSort + 3, kSortBirthDate, {"Kari Dahl", "Hans Jensen", "Ane Olsen"}, "Kari Dahl"},
                      SortChoice{0, kSortReference, {"A7", "B3", "C1"}, "Hans Jensen"}));

TEST_F(PickerTest, TheSortOrderChosenLastsOnlyAsLongAsThePicker) {
  AddPerson("Ane Olsen");
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  seam.ExpectPopup(kListSort + 1);
  // The list has not been filled before this click, so the lines checked below come from the
  // refill that the menu choice makes.
  QTest::mouseClick(d.proband->viewport(), Qt::RightButton);
  ASSERT_EQ(d.proband->sortKind(), kSortLastName);
  EXPECT_EQ(Lines(*d.proband), (Lines_{"Jensen, Hans", "Olsen, Ane"}));

  // Opened on the same state while the first dialog still sorts by last name; a choice stored in
  // the settings would show up here.
  PickerDialog next(state);
  EXPECT_EQ(next.proband->sortKind(), kSortFirstName);
  EXPECT_EQ(next.chooser->sortKind(), kSortFirstName);
}

TEST_F(PickerTest, TheRightButtonDoesNotChooseALine) {
  AddPerson("Ane Olsen");
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  d.proband->Refill();
  d.proband->SetSelection(0);
  seam.ExpectPopup(0);
  QTest::mouseClick(d.proband->viewport(), Qt::RightButton, {}, LineCentre(*d.proband, 1));
  EXPECT_EQ(d.proband->Selection(), 0);
  // Neither the SetSelection call above nor the right click may send a command to the dialog.
  EXPECT_TRUE(d.commands.empty());
}

TEST_F(PickerTest, TheRightButtonInTheComboEditPartOpensItsSortMenu) {
  AddPerson("Ane Olsen");
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  seam.ExpectPopup(kComboSort + 1);
  QTest::mousePress(d.chooser->lineEdit(), Qt::RightButton);
  QTest::mouseRelease(d.chooser->lineEdit(), Qt::RightButton);

  // Must hold before front() and back() are called, which are undefined on an empty list.
  ASSERT_EQ(seam.LastPopupItems().size(), 4u);
  EXPECT_EQ(seam.LastPopupItems().front(), (std::pair<int, QString>{kComboSort, "Sort by first name"}));
  EXPECT_EQ(seam.LastPopupItems().back(), (std::pair<int, QString>{kComboSort + 3, "Sort by date of birth"}));
  EXPECT_EQ(d.chooser->sortKind(), kSortLastName);
  EXPECT_EQ(Lines(*d.chooser), (Lines_{"Jensen, Hans", "Olsen, Ane"}));
  // Sorting anew refills the combo, and that must not choose a line the user never chose.
  EXPECT_EQ(d.chooser->Selection(), -1);
  EXPECT_EQ(state.settings.sortOrder, kSortFirstName);
  EXPECT_EQ(d.proband->sortKind(), kSortFirstName);
}

// What is typed in the combo's edit part chooses at once: a button pressed by its key leaves
// the focus there, so the choice cannot wait for the edit part to lose it.
TEST_F(PickerTest, TheComboChoosesTheNameItsEditPartHolds) {
  Person& ane = AddPerson("Ane Olsen");
  Person& lowerHans = AddPerson("Hans Jensen");  // of the two alike, listed on line 2
  // The later of the two alike is listed first, so line numbers here run against the order of
  // adding.
  Person& upperHans = AddPerson("Hans Jensen");  // line 1
  struct Case {
    // The combo line selected before typing, to show whether the old choice wrongly survives.
    int chosenBefore;
    const char* typed;
    Person* chosen;
  };
  const Case cases[] = {
      {0, "Hans", &upperHans},         // completed to the first Hans, not the line chosen before
      {0, "hans jensen", &upperHans},  // case ignored, as the completion ignores it
      {2, "Ane O", &ane},
      {0, "Zacharias", nullptr},       // names no one: not the line chosen before
      {2, "", &lowerHans},             // nothing typed: the chosen line of the two alike stays
  };
  PickerDialog& d = OpenDialog();
  d.chooser->setFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    d.chooser->SetSelection(c.chosenBefore);
    if (*c.typed) {
      d.chooser->lineEdit()->clear();
      QTest::keyClicks(d.chooser->lineEdit(), c.typed);
    }
    EXPECT_EQ(d.chooser->SelectedPerson(), c.chosen);
  }
  d.chooser->SetSelection(1);
  d.chooser->lineEdit()->clear();
  EXPECT_EQ(d.chooser->SelectedPerson(), nullptr);
}

// The sort menus from the keyboard: the menu key (or Shift+F10) in the list and in the
// combo's edit part.
TEST_F(PickerTest, TheMenuKeyOpensTheSortMenus) {
  AddPerson("Ane Olsen");
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  d.proband->Refill();
  struct Case {
    QWidget* target;
    int item;
    // A function, because the list and the combo are different types and the order is read after
    // the menus have run.
    std::function<int16_t()> sortKind;
  };
  const Case cases[] = {
      {d.proband->viewport(), kListSort + 1, [&] { return d.proband->sortKind(); }},
      {d.chooser->lineEdit(), kComboSort + 3, [&] { return d.chooser->sortKind(); }},
  };
  for (const Case& c : cases) {
    seam.ExpectPopup(c.item);
    // The reason Keyboard marks the event as coming from the menu key; no mouse button is
    // involved.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(3, 3), c.target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(c.target, &key);
    // Checked inside the loop, so that a menu that failed to open is blamed on its own target.
    EXPECT_TRUE(seam.AllStepsTaken());
  }
  EXPECT_EQ(cases[0].sortKind(), kSortLastName);
  EXPECT_EQ(cases[1].sortKind(), kSortBirthDate);
}

TEST_F(PickerTest, ADoubleClickOnTheChosenNameIsTheCombosDoubleClick) {
  AddPerson("Hans Jensen");
  PickerDialog& d = OpenDialog();
  d.chooser->SetSelection(0);
  QTest::mouseDClick(d.chooser->lineEdit(), Qt::LeftButton);
  // The click lands on the line edit, but the command carries the combo's id. It is the sole
  // command, so SetSelection sent none.
  EXPECT_EQ(d.commands, (std::vector<Command>{{kChooser, notify::kDoubleClick, 0}}));
}

}  // namespace
}  // namespace talvikko::testing
