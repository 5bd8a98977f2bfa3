// The family relations dialog as a window: what it shows of the records, the adoptive mode,
// the search in the person list, the move menus, the marriage data button, and what its
// parent hears when it closes.

#include <QApplication>
#include <QContextMenuEvent>
#include <functional>
#include <ostream>
#include <utility>

#include "model/Links.h"
#include "tests/entry/FamilyEditFixture.h"

namespace talvikko::testing {
namespace {

// Drives the family relations dialog with Qt events and compares what its fields and lists show
// with the records behind them. The fixture supplies Ville with his wife Liisa, their child Matti
// and his parents Olli and Aino, besides three persons named Aho whom the tests marry or attach as
// needed. Records are mostly prepared before Open, which fills the window from them. Messages and
// the marriage data dialog are scripted in the seam before the press that brings them up. Tests
// that close the window call Flush before checking that `dialog` has become null.
constexpr int kMoveUpItem = menu_id::person_popup::kMoveUp;
constexpr int kMoveDownItem = menu_id::person_popup::kMoveDown;

TEST_F(FamilyEditTest, OpensWithoutAnIndividualOnPlainGray) {
  Open(nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Setup of family relations");
  EXPECT_EQ(dialog->objectName(), "familyedit");
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
  for (int id : {kIndividual, kFather, kMother}) EXPECT_EQ(dialog->ItemText(id), "????") << id;
  EXPECT_EQ(dialog->ItemText(kFatherCaption), "Father");
  EXPECT_EQ(dialog->ItemText(kMotherCaption), "Mother");
  EXPECT_EQ(Lines(*dialog, kPersons),
            (std::vector<std::string>{"Aino Virtanen", "Erkki Aho", "Kaisa Aho", "Liisa Virtanen", "Matti Virtanen",
                                      "Olli Virtanen", "Pekka Aho", "Ville Virtanen"}));

  // The colours are read from the rendered window, so the painting itself is tested and not just a
  // palette setting.
  const QImage picture = dialog->grab().toImage();
  EXPECT_EQ(QColor(picture.pixel(dialog->width() - 3, 3)), QColor(192, 192, 192));
  // The red frame of the individual, left edge.
  const QRect frame = dialog->Item(ctl::frame::kRedRectangle)->geometry();
  EXPECT_EQ(QColor(picture.pixel(frame.left(), frame.center().y())), QColor(255, 0, 0));
}

TEST_F(FamilyEditTest, ShowsSpousesAndChildrenInTheColoursOfTheirMarriages) {
  Person& hilkka = AddPerson("Hilkka Aho", false);
  AddFamily(&ville, &hilkka, {&erkki});
  Open(&ville);
  EXPECT_EQ(dialog->ItemText(kIndividual), "Ville Virtanen");
  EXPECT_EQ(dialog->ItemText(kFather), "Olli Virtanen");
  EXPECT_EQ(dialog->ItemText(kMother), "Aino Virtanen");
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Liisa Virtanen", "Hilkka Aho"}));
  EXPECT_EQ(Rows(kChildren), (std::vector<std::string>{"Matti Virtanen", "Erkki Aho"}));
  // generation() carries the number of the marriage here: 1 for Liisa and her child Matti, 2 for
  // Hilkka and Erkki. A spouse and the children of that marriage therefore share a colour.
  EXPECT_EQ(liisa.generation(), 1);
  EXPECT_EQ(matti.generation(), 1);
  EXPECT_EQ(hilkka.generation(), 2);
  EXPECT_EQ(erkki.generation(), 2);
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));
  // Numbering the persons for display must not count as a change to the data.
  EXPECT_FALSE(db().dataChanged);
}

TEST_F(FamilyEditTest, TheRightButtonOnAParentFieldSwitchesToTheAdoptiveParents) {
  SetPersonField(ville, 70, pekka.number());
  Open(nullptr);
  QTest::mouseClick(dialog->Item(kFather), Qt::RightButton);
  EXPECT_FALSE(dialog->adoptiveMode());  // no individual yet

  Move("Ville Virtanen", kIndividual);
  // The asterisk appears on the side where an adoptive parent exists, so the mother's caption
  // stays plain.
  EXPECT_EQ(dialog->ItemText(kFatherCaption), "Father *");
  EXPECT_EQ(dialog->ItemText(kMotherCaption), "Mother");

  QTest::mouseClick(dialog->Item(kFather), Qt::RightButton);
  EXPECT_TRUE(dialog->adoptiveMode());
  EXPECT_EQ(dialog->ItemText(kFatherCaption), "Adoptive father");
  EXPECT_EQ(dialog->ItemText(kMotherCaption), "Adoptive mother");
  EXPECT_EQ(dialog->ItemText(kFather), "Pekka Aho");
  EXPECT_EQ(dialog->ItemText(kMother), "????");

  // Both parent fields switch one common mode: turned on from the father's field, it is turned off
  // from the mother's.
  QTest::mouseClick(dialog->Item(kMother), Qt::RightButton);
  EXPECT_FALSE(dialog->adoptiveMode());
  EXPECT_EQ(dialog->ItemText(kFather), "Olli Virtanen");
  EXPECT_EQ(dialog->ItemText(kMother), "Aino Virtanen");

  // From the keyboard: the menu key and Shift+F10 in a parent field, and nothing in the
  // individual's field.
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(3, 3));
  QApplication::sendEvent(dialog->Item(kFather), &menuKey);
  EXPECT_TRUE(dialog->adoptiveMode());
  dialog->Item(kMother)->setFocus();
  QTest::keyClick(dialog->Item(kMother), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(dialog->adoptiveMode());
  // The mode is off at this point, so a field that wrongly switched would turn it on.
  QApplication::sendEvent(dialog->Item(kIndividual), &menuKey);
  EXPECT_FALSE(dialog->adoptiveMode());
}

TEST_F(FamilyEditTest, AReloadTakesInPersonsCreatedAndErasedElsewhere) {
  Open(&ville);
  AddPerson("Hilkka Aho", false);
  // Both changes go past the open dialog, straight to the records, and Reload has to pick them up.
  DeletePerson(db(), matti, true);
  dialog->Reload();
  EXPECT_EQ(Lines(*dialog, kPersons),
            (std::vector<std::string>{"Aino Virtanen", "Erkki Aho", "Hilkka Aho", "Kaisa Aho", "Liisa Virtanen",
                                      "Olli Virtanen", "Pekka Aho", "Ville Virtanen"}));
  EXPECT_TRUE(Rows(kChildren).empty());
  // The marriage outlives its only child, so the spouse row stays.
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Liisa Virtanen"}));
}

// ---- The search

struct Search {
  // Sent as single keystrokes; the mixed case shows that the search ignores it, as "KAI" finds
  // Kaisa.
  const char* typed;
  const char* found;  // nullptr: nothing selected
};

// Makes gtest name a failing case by its typed text.
void PrintTo(const Search& s, std::ostream* os) { *os << '"' << s.typed << '"'; }

class SearchTest : public FamilyEditTest, public ::testing::WithParamInterface<Search> {
 protected:
  // Thirty persons before the fixture's and thirty after, so that the list has to scroll.
  SearchTest() {
    for (int i = 0; i < 30; ++i) {
      // The leading zero makes text order equal number order. "aatu 1" then passes over "Aatu 00"
      // to "Aatu 09" and stops at "Aatu 10".
      const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
      AddPerson("Aatu " + number);
      AddPerson("Veikko " + number);
    }
  }
};

TEST_P(SearchTest, SelectsTheFirstBeginningWithTheTextOnTheThirdVisibleRow) {
  Open(&ville);
  auto* persons = dialog->ItemAs<PersonPickerList>(kPersons);
  Type(*dialog, kSearch, GetParam().typed);
  // Text that fits no one clears the selection; the remaining checks need a found line.
  if (!GetParam().found) {
    EXPECT_EQ(persons->Selection(), -1);
    return;
  }
  const int line = LineOf(*dialog, kPersons, GetParam().found);
  ASSERT_GE(line, 3);
  EXPECT_EQ(persons->Selection(), line);
  EXPECT_EQ(persons->TopIndex(), line - 2);

  // Emptied, the search goes back to the first person; Enter leaves the window open.
  QLineEdit* search = dialog->ItemAs<QLineEdit>(kSearch);
  search->selectAll();
  Key(search, Qt::Key_Backspace);
  EXPECT_EQ(persons->Selection(), 0);
  EXPECT_EQ(persons->TopIndex(), 0);
  Key(search, Qt::Key_Return);
  Flush();
  // Flush has let any closing finish, so a window shut by Enter would be gone by now; the next
  // line needs it.
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchTest,
                         ::testing::Values(Search{"ma", "Matti Virtanen"}, Search{"KAI", "Kaisa Aho"},
                                           Search{"aatu 1", "Aatu 10"}, Search{"pEK", "Pekka Aho"},
                                           Search{"xyz", nullptr}));

// ---- The move menus

TEST_F(FamilyEditTest, TheMoveMenusReorderChildrenWithinTheirMarriageAndTheMarriages) {
  Person& hilkka = AddPerson("Hilkka Aho", false);
  // Erkki joins the first marriage, so the list holds two children of each: rows 0 and 1 from the
  // first, rows 2 and 3 from the second.
  AddChild(erkki, marriage);
  Family& second = AddFamily(&ville, &hilkka, {&kaisa, &pekka});
  Open(&ville);
  ASSERT_EQ(Rows(kChildren),
            (std::vector<std::string>{"Matti Virtanen", "Erkki Aho", "Kaisa Aho", "Pekka Aho"}));

  // Rows count through the whole list: row 3 is Pekka, the second child of the second marriage,
  // and he changes places with Kaisa on row 2.
  MoveMenu(kChildren, 3, kMoveUpItem);
  EXPECT_EQ(Children(second), (std::vector<int16_t>{pekka.number(), kaisa.number()}));
  // The order of the other marriage must not be touched.
  EXPECT_EQ(Children(marriage), (std::vector<int16_t>{matti.number(), erkki.number()}));
  EXPECT_TRUE(db().dataChanged);

  MoveMenu(kChildren, 0, kMoveDownItem);
  EXPECT_EQ(Children(marriage), (std::vector<int16_t>{erkki.number(), matti.number()}));
  EXPECT_EQ(Rows(kChildren), (std::vector<std::string>{"Erkki Aho", "Matti Virtanen", "Pekka Aho", "Kaisa Aho"}));

  // Moving a spouse moves the whole marriage. Ville's marriages 1 and 2 change places, and the
  // children's rows follow in their new groups.
  MoveMenu(kSpouses, 0, kMoveDownItem);
  EXPECT_EQ(ville.Marriage(1), second.number());
  EXPECT_EQ(ville.Marriage(2), marriage.number());
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Hilkka Aho", "Liisa Virtanen"}));
  EXPECT_EQ(Rows(kChildren), (std::vector<std::string>{"Pekka Aho", "Kaisa Aho", "Erkki Aho", "Matti Virtanen"}));
  // The colour number goes by the new position, so Hilkka drops from 2 to 1.
  EXPECT_EQ(hilkka.generation(), 1);
  EXPECT_TRUE(seam.AllStepsTaken());
}

// ---- The marriage data

TEST_F(FamilyEditTest, MarriageDataOnTheOnlySpouseRowOpensItsMarriage) {
  // A marriage without a wife yields no spouse row. Row 0 therefore belongs to Pekka's second
  // marriage, and taking the row number for the marriage number would open the wrong one.
  AddFamily(&pekka, nullptr, {&erkki});
  AddFamily(&pekka, &kaisa);
  Open(&pekka);
  ASSERT_EQ(Rows(kSpouses), (std::vector<std::string>{"Kaisa Aho"}));
  // Runs while the marriage dialog is open; Escape closes it so that Press can return. No row was
  // selected before, as a single spouse needs no choosing.
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kHusband), "Pekka Aho");
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kWife), "Kaisa Aho");
    Key(&d, Qt::Key_Escape);
  });
  dialog->Press(kMarriageData);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_TRUE(dialog->Item(kSearch)->hasFocus());
}

TEST_F(FamilyEditTest, MarriageDataWithoutAChosenSpouseAsksToChooseOne) {
  AddFamily(&pekka, nullptr, {&erkki});
  Person& hilkka = AddPerson("Hilkka Aho", false);
  AddFamily(&ville, &hilkka);
  for (Person* individual : {&pekka, &ville}) {  // no spouse row; two rows, none chosen
    Open(individual);
    // The button stays enabled even for Pekka, whose marriage has no spouse to choose; the message
    // answers instead.
    ASSERT_TRUE(dialog->IsItemEnabled(kMarriageData));
    seam.ExpectMessage("You must first choose a spouse");
    dialog->Press(kMarriageData);
    EXPECT_TRUE(seam.AllStepsTaken()) << individual->Name();
  }
  // One beep for each of the two refusals.
  EXPECT_EQ(seam.Beeps(), 2);

  // The loop ended with Ville, so row 1 is his second wife, Hilkka.
  dialog->ItemAs<ListBoxControl>(kSpouses)->SetSelection(1);
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kWife), "Hilkka Aho");
    Key(&d, Qt::Key_Escape);
  });
  dialog->Press(kMarriageData);
  EXPECT_TRUE(seam.AllStepsTaken());
}

// ---- Closing

const DialogTemplate kParentTemplate = {"PARENT", "Parent", 80, 40, {}};

// A parent window that records the commands it hears.
class RecordingParent : public Dialog {
 public:
  // The template has no controls, so no command recorded here can come from a control of the
  // parent itself.
  RecordingParent() : Dialog(nullptr, kParentTemplate) {}
  // Pairs of control id and parameter in the order received; the command's middle argument is
  // dropped.
  std::vector<std::pair<int, uint32_t>> commands;

 protected:
  void OnCommand(int id, int, uint32_t param) override { commands.emplace_back(id, param); }
};

struct Closing {
  // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool withIndividual;
  std::function<void(FamilyEditDialog&)> close;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class ClosingTest : public FamilyEditTest, public ::testing::WithParamInterface<Closing> {};

// Whichever way the window closes, the parent must hear the individual exactly once.
TEST_P(ClosingTest, TellsTheParentWhichIndividualWasShown) {
  RecordingParent parent;
  Open(GetParam().withIndividual ? &ville : nullptr, &parent);
  GetParam().close(*dialog);
  Flush();
  EXPECT_FALSE(dialog);
  const std::vector<std::pair<int, uint32_t>> expected = {{kShowPerson, MakeLong(ville.number(), 0)}};
  // Without an individual the parent is sent nothing at all, not a command with an empty number.
  EXPECT_EQ(parent.commands, GetParam().withIndividual ? expected : decltype(expected){});
}

const std::function<void(FamilyEditDialog&)> kExitButton = [](FamilyEditDialog& d) { d.Press(kExit); };

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTest,
    ::testing::Values(Closing{"Exit", true, kExitButton}, Closing{"ExitWithoutIndividual", false, kExitButton},
                      Closing{"CloseBox", true, [](FamilyEditDialog& d) { d.close(); }},
                      Closing{"Escape", true, [](FamilyEditDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyEditTest, AReplacedDatabaseClosesTheDialogWithoutAWord) {
  RecordingParent parent;
  Open(&ville, &parent);
  // No close is requested here; replacing the database has to shut the window by itself.
  NewDatabase(app.db());
  Flush();
  EXPECT_FALSE(dialog);
  // Ville was shown, but his number belongs to the replaced database, so the parent must not
  // receive it.
  EXPECT_TRUE(parent.commands.empty());
}

}  // namespace
}  // namespace talvikko::testing
