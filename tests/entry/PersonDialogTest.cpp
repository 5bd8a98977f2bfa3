// The person data dialog driven through the modal seam and its control ids: showing, creating,
// committing and erasing persons, the pages, and what reaches the records and dataChanged.

#include "entry/PersonDialog.h"

#include <QLineEdit>
#include <functional>

#include "dialogkit/ColourBox.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/PersonPickers.h"
#include "entry/FamilyEditDialog.h"
#include "entry/PersonPage.h"
#include "printouts/PrintoutWindow.h"
#include "tests/entry/EntryFixture.h"

namespace talvikko::testing {
namespace {

using pd::kName, pd::kDelete, pd::kShow, pd::kExit, pd::kNew, pd::kPicker;
using ev::kBirthDate, ev::kBirthPlace;
constexpr int kSex = pd::kMale;
constexpr int kAddressPage = pd::kAddress;
constexpr int kNotesPage = pd::kNotes;
constexpr int kOccupation = ctl::perseditsub2::kOccupation;
constexpr int kText = ctl::perseditsub34::kText;
// After Exit on a new person without a name, kCorrect goes back to the form and keeps the person,
// while kDelete drops the person and lets the dialog end.
constexpr int kOk = ctl::p_data_error::kCorrect;
constexpr int kDeleteAnswer = ctl::p_data_error::kDelete;
// Page 1-4 by its button, and its marker.
constexpr int PageButton(int page) { return pd::kData1 + page - 1; }
// Both functions count pages from 1 and lean on consecutive ids: page 3 gives kData1Marker + 2.
// Ids put in between or reordered would send the page tests to the wrong control.
constexpr int PageMarker(int page) { return pd::kData1Marker + page - 1; }

// Fixture with three persons numbered 1 to 3 in the order they are added, so the tests reach Aapo
// as PersonByNumber(db(), 1), Bertta as 2 and Cecilia as 3. Since the surname is the same, the
// picker lists them in that order too.
class PersonDialogTest : public EntryTest {
 protected:
  // The flag is cleared last, after the persons are in, so that a test finding dataChanged set can
  // put it down to the dialog.
  PersonDialogTest() {
    app.settings().sortOrder = 1;
    AddPerson("Aapo Virtanen");
    AddPerson("Bertta Virtanen", false);
    AddPerson("Cecilia Virtanen", false);
    db().dataChanged = false;
  }

  // Runs the dialog from the main menu; act plays the user and must close it.
  void Run(std::function<void(PersonDialog&)> act) {
    // The step has to be set before RunPersonDialog, which does not return until act has closed
    // the dialog. The cast is unchecked: it holds as long as the dialog named PERSON_DATA2 is a
    // PersonDialog.
    seam.ExpectDialog("PERSON_DATA2", [act = std::move(act)](Dialog& d) { act(static_cast<PersonDialog&>(d)); });
    RunPersonDialog(nullptr, app);
    // Fails when a dialog or message that act or the test expected never came up, so an expected
    // question that is not asked is a failure too.
    EXPECT_TRUE(seam.AllStepsTaken());
  }

  static PersonPickerCombo& Picker(PersonDialog& d) { return *d.ItemAs<PersonPickerCombo>(kPicker); }
  // Picks the person by name in the picker and presses Show.
  static void Show(PersonDialog& d, const std::string& name) {
    const int line = LineOf(d, kPicker, name);
    // The ASSERT leaves only Show itself, so after an unknown name the calling act still goes on,
    // with the form as it was.
    ASSERT_GE(line, 0) << name;
    Picker(d).SetSelection(line);
    d.Press(kShow);
  }
  static void Retype(Dialog& page, int id, const char* text) {
    page.SetItemText(id, "");
    Type(page, id, text);
  }
  // Pages 3 and 4 use the same id kText for their field, so it is the page that tells address from
  // notes. Pages 1 and 2 are typed into directly by the tests, with the ids of their own fields.
  static void TypeOnPage(PersonDialog& d, int page, const char* text) {
    d.Press(PageButton(page));
    Type(d.Page(page), kText, text);
  }
};

TEST_F(PersonDialogTest, OpensEmptyWithOnlyThePickerAndItsButtonsActive) {
  Run([](PersonDialog& d) {
    EXPECT_EQ(d.windowTitle(), "No person selected");
    EXPECT_EQ(Lines(d, kPicker), (std::vector<std::string>{"Aapo Virtanen", "Bertta Virtanen", "Cecilia Virtanen"}));
    // The loops run over id ranges, so they count on the ids from kData1 to kPrint and from
    // kBirthSource to kBurialSource being consecutive; the id is printed to tell which control
    // failed.
    for (int id = pd::kData1; id <= pd::kPrint; ++id) EXPECT_FALSE(d.IsItemEnabled(id)) << id;
    for (int id = ev::kBirthSource; id <= ev::kBurialSource; ++id) EXPECT_FALSE(d.Page(1).IsItemEnabled(id)) << id;
    for (int id : {kShow, kNew, kExit, ctl::kHelp}) EXPECT_TRUE(d.IsItemEnabled(id)) << id;
    EXPECT_TRUE(d.Page(1).isVisibleTo(&d));
    d.Press(kExit);
  });
  EXPECT_FALSE(db().dataChanged);
}

TEST_F(PersonDialogTest, ShowFillsTheFormFromThePerson) {
  Person& bertta = *PersonByNumber(db(), 2);
  bertta.Event(kBirth).SetDate("3 Feb 1901");
  bertta.Event(kDeath).place.Set("Kemi");
  bertta.Slot(kSlotOccupation).Set("Teacher");
  bertta.Slot(kSlotNotes).Set("First line\r\nSecond line");
  Run([](PersonDialog& d) {
    Show(d, "Bertta Virtanen");
    EXPECT_EQ(d.windowTitle(), "Bertta Virtanen");
    EXPECT_EQ(d.ItemText(kName), "Bertta Virtanen");
    EXPECT_EQ(d.CheckState(kSex), 0);
    EXPECT_EQ(d.Page(1).ItemText(kBirthDate), "3 Feb 1901");
    EXPECT_EQ(d.Page(1).ItemText(ev::kDeathPlace), "Kemi");
    EXPECT_EQ(d.Page(2).ItemText(kOccupation), "Teacher");
    EXPECT_EQ(d.Page(4).ItemText(kText), "First line\r\nSecond line");
    for (int id = pd::kData1; id <= pd::kPrint; ++id) EXPECT_TRUE(d.IsItemEnabled(id)) << id;
    for (int id = ev::kBirthSource; id <= ev::kBurialSource; ++id) EXPECT_TRUE(d.Page(1).IsItemEnabled(id)) << id;
    d.Press(kExit);
  });
  // Exit commits the form, yet loading and committing the same values must not count as a change,
  // not even with a date, a place and two-line notes filled in.
  EXPECT_FALSE(db().dataChanged);
}

TEST_F(PersonDialogTest, DoubleClickingTheChosenNameShowsThePerson) {
  Run([](PersonDialog& d) {
    Picker(d).SetSelection(2);
    QTest::mouseDClick(Picker(d).lineEdit(), Qt::LeftButton);
    EXPECT_EQ(d.windowTitle(), "Cecilia Virtanen");
    d.Press(kExit);
  });
}

// Enter on a name typed or completed in the picker shows that person, committing the form
// first as Show does; elsewhere in the form Enter commits and clears it.
TEST_F(PersonDialogTest, EnterInThePickerShowsTheNamedPerson) {
  Run([this](PersonDialog& d) {
    QLineEdit* chooser = Picker(d).lineEdit();
    chooser->setFocus();
    QTest::keyClicks(chooser, "Cecilia Virtanen");
    Key(chooser, Qt::Key_Return);
    EXPECT_EQ(d.shownPerson(), PersonByNumber(db(), 3));

    Type(d.Page(2), kOccupation, "Weaver");
    chooser->setFocus();
    chooser->clear();
    QTest::keyClicks(chooser, "Bertta Virtanen");
    Key(chooser, Qt::Key_Return);
    EXPECT_EQ(d.shownPerson(), PersonByNumber(db(), 2));
    // Checked after Bertta is on the form: the "Weaver" typed for Cecilia can only have got here
    // if Enter committed before it loaded the next person.
    EXPECT_EQ(PersonByNumber(db(), 3)->Slot(kSlotOccupation).text(), "Weaver");

    chooser->clear();
    QTest::keyClicks(chooser, "Nobody of that name");
    Key(chooser, Qt::Key_Return);  // no one named: Enter commits and clears the form
    EXPECT_EQ(d.shownPerson(), nullptr);
    d.Press(kExit);
  });
}

// Escape clears the form without storing it; when that would throw away what was typed, it
// asks first, and No keeps the form as it is. Nothing typed: no question.
TEST_F(PersonDialogTest, EscapeAsksBeforeItThrowsAwayWhatWasTyped) {
  struct Case {
    const char* what;
    std::function<void(PersonDialog&)> edit;
  };
  // Each case edits another field: the name and the check box on the main form, and one field each
  // on pages 1, 2 and 4, so a page left out of the check for typed text shows up by name.
  const Case cases[] = {
      {"name", [](PersonDialog& d) { Retype(d, kName, "Aapo Changed"); }},
      {"sex", [](PersonDialog& d) { Key(d.Item(kSex), Qt::Key_Space); }},
      {"birth place", [](PersonDialog& d) { Type(d.Page(1), kBirthPlace, "Oulu"); }},
      {"occupation", [](PersonDialog& d) { Type(d.Page(2), kOccupation, "Smith"); }},
      {"notes", [](PersonDialog& d) { TypeOnPage(d, 4, "A note"); }},
  };
  // Every round starts from the same unchanged Aapo, as the Yes at the end of the round before
  // stored nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run([&](PersonDialog& d) {
      Show(d, "Aapo Virtanen");
      c.edit(d);
      seam.ExpectMessage(kDiscardQuestion, kIdNo);
      Key(&d, Qt::Key_Escape);
      EXPECT_EQ(d.shownPerson(), PersonByNumber(db(), 1));  // No: the form stays
      EXPECT_EQ(seam.LastCaption(), "Person data");
      seam.ExpectMessage(kDiscardQuestion, kIdYes);
      Key(&d, Qt::Key_Escape);
      EXPECT_EQ(d.shownPerson(), nullptr);  // Yes: thrown away
      d.Press(kExit);
    });
  }
  const Person& aapo = *PersonByNumber(db(), 1);
  EXPECT_EQ(aapo.Name(), "Aapo Virtanen");
  EXPECT_TRUE(aapo.IsMale());
  EXPECT_EQ(aapo.Slot(kSlotNotes).text(), "");
  EXPECT_FALSE(db().dataChanged);

  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    Key(&d, Qt::Key_Escape);  // nothing typed: no question
    EXPECT_EQ(d.shownPerson(), nullptr);
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, PrintCommitsOnlyWhileNoPrintoutWindowIsOpen) {
  // The order matters: with the window open nothing is stored, so the occupation is still empty.
  // Run the other way round, the first pass would leave "Printer" in the record and the expected
  // "" of the second would fail.
  for (const bool windowOpen : {true, false}) {
    app.printouts().windowOpen = windowOpen;
    Run([this, windowOpen](PersonDialog& d) {
      Show(d, "Aapo Virtanen");
      Retype(d.Page(2), kOccupation, "Printer");
      d.Press(pd::kPrint);
      // After a Print that committed, the form holds nothing unsaved, so no question is expected
      // in the second pass.
      if (windowOpen) seam.ExpectMessage(kDiscardQuestion, kIdYes);  // not committed: Escape asks
      Key(&d, Qt::Key_Escape);  // leaves without committing
      d.Press(kExit);
    });
    EXPECT_EQ(PersonByNumber(db(), 1)->Slot(kSlotOccupation).text(), windowOpen ? "" : "Printer") << windowOpen;
  }
}

TEST_F(PersonDialogTest, PrintOpensTheSheetOfTheShownPersonOwnedByTheDialog) {
  Run([this](PersonDialog& d) {
    Show(d, "Bertta Virtanen");
    d.Press(pd::kPrint);
    auto* window = d.findChild<PrintoutWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "All data for Bertta Virtanen");
    EXPECT_EQ(app.printouts().context.printoutType, printout_type::kPersonSheet);
    EXPECT_EQ(app.printouts().printList->count(), 1);
    d.Press(pd::kPrint);  // one window at a time
    EXPECT_EQ(d.findChildren<PrintoutWindow*>().size(), 1);
    d.Press(kExit);
  });
  EXPECT_FALSE(app.printouts().windowOpen);  // it closed with the dialog
}

TEST_F(PersonDialogTest, PageButtonsShowOnePageAndMoveTheMarker) {
  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    // Checks all four pages and markers after each press, 16 pairs in all, so a page left visible
    // beside the new one is caught too.
    for (int page = 1; page <= 4; ++page) {
      d.Press(PageButton(page));
      EXPECT_EQ(d.currentPage(), page);
      for (int other = 1; other <= 4; ++other) {
        EXPECT_EQ(d.Page(other).isVisibleTo(&d), other == page) << page << " " << other;
        EXPECT_EQ(d.ItemAs<ColourBox>(PageMarker(other))->IsOn(), other == page) << page << " " << other;
      }
    }
    const std::vector<std::pair<int, int>> firstControls = {{1, kBirthDate}, {2, ctl::perseditsub2::kMaidenName}, {3, kText}, {4, kText}};
    for (const auto& [page, first] : firstControls) {
      d.Press(PageButton(page));
      EXPECT_EQ(d.focusWidget(), d.Page(page).Item(first)) << page;
    }
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, LeavingTheSexBoxFocusesTheFirstControlOfThePage) {
  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    d.Press(pd::kData2);
    // Pressing kData2 already put the focus on the maiden name. Moving it to the name first makes
    // the last check depend on what kKillFocus does.
    d.FocusItem(kName);
    d.SendCommand(kSex, notify::kKillFocus);
    EXPECT_EQ(d.focusWidget(), d.Page(2).Item(ctl::perseditsub2::kMaidenName));
    d.Press(kExit);
  });
}

// Tab from the focused control, forward or back; the control that has the focus then.
QWidget* Tab(PersonDialog& d, bool forward) {
  QTest::keyClick(d.focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
  return d.focusWidget();
}

TEST_F(PersonDialogTest, TabGoesRoundTheWholeFormAndShiftTabBack) {
  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    d.Press(pd::kData2);  // six entry fields, which on their own keep Tab among themselves
    // Qt gives keyboard focus in the active window, so Tab is pressed only once the dialog has
    // become active.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    std::vector<QWidget*> ring = {d.Item(kName), d.Item(kSex)};
    for (int id = ctl::perseditsub2::kMaidenName; id <= ctl::perseditsub2::kFreeField3; ++id)
      ring.push_back(d.Page(2).Item(id));
    for (int id : {pd::kData1, pd::kData2, pd::kAddress, pd::kNotes, pd::kFamily, pd::kDelete, pd::kPrint, kPicker, kShow,
                   kNew, kExit, ctl::kHelp})
      ring.push_back(d.Item(id));

    d.FocusItem(kName);
    std::vector<QWidget*> forward;
    // The ring has 20 controls: 2 on the main form, 6 on page 2 and 12 from the first page button
    // to Help. Twenty Tabs from the name reach the sex box first and the name last, hence the
    // expected order starts at ring[1] and ends with ring.front().
    for (std::size_t i = 1; i <= ring.size(); ++i) forward.push_back(Tab(d, true));
    std::vector<QWidget*> expected(ring.begin() + 1, ring.end());
    expected.push_back(ring.front());
    EXPECT_EQ(forward, expected);

    // Back from the name; Shift+Tab from the sex box goes back to the name, not on to the page.
    std::vector<QWidget*> backward;
    for (std::size_t i = 1; i <= ring.size(); ++i) backward.push_back(Tab(d, false));
    EXPECT_EQ(backward, std::vector<QWidget*>(ring.rbegin(), ring.rend()));
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, InTheEmptyFormTabGoesRoundThePickerAndItsButtonsOnly) {
  Run([](PersonDialog& d) {
    d.FocusItem(ctl::kHelp);  // the last of the ring; the grayed fields and buttons follow it
    // From Help the Tab wraps past the name, the sex box, the page and the page buttons, all
    // disabled without a person, to the picker; Shift+Tab has to jump back over the same gap.
    EXPECT_EQ(Tab(d, true), d.Item(kPicker));
    EXPECT_EQ(Tab(d, false), d.Item(ctl::kHelp));
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, TheEmptyFormTakesNoTypingUntilNewOrShowAndStartsInThePicker) {
  Run([](PersonDialog& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.focusWidget(), d.Item(kPicker));
    // Each field is kept with the dialog that owns it, since ids are looked up per dialog and
    // kText occurs on both page 3 and page 4.
    const std::vector<std::pair<Dialog*, int>> fields = {
        {&d, kName}, {&d, kSex}, {&d.Page(1), kBirthDate}, {&d.Page(1), ev::kBurialPlace},
        {&d.Page(2), kOccupation}, {&d.Page(3), kText}, {&d.Page(4), kText}};
    for (const auto& [owner, id] : fields) EXPECT_FALSE(owner->IsItemEnabled(id)) << id;
    Type(d, kName, "Lost");
    Key(d.Item(kSex), Qt::Key_Space);
    EXPECT_EQ(d.ItemText(kName), "");
    EXPECT_EQ(d.CheckState(kSex), 0);

    d.Press(kNew);
    for (const auto& [owner, id] : fields) EXPECT_TRUE(owner->IsItemEnabled(id)) << id;
    EXPECT_EQ(d.focusWidget(), d.Item(kName));
    Key(&d, Qt::Key_Escape);  // the new person without a name is dropped, the form empty again
    for (const auto& [owner, id] : fields) EXPECT_FALSE(owner->IsItemEnabled(id)) << id;
    EXPECT_EQ(d.focusWidget(), d.Item(kPicker));

    Show(d, "Bertta Virtanen");
    for (const auto& [owner, id] : fields) EXPECT_TRUE(owner->IsItemEnabled(id)) << id;
    d.Press(kExit);
  });
  EXPECT_FALSE(db().dataChanged);
  EXPECT_EQ(db().persons.count(), 3);
}

TEST_F(PersonDialogTest, FreeFieldLabelsComeFromTheSettings) {
  app.settings().SetFreeFieldLabel(1, "Religion");
  app.settings().SetFreeFieldLabel(3, "Farm");
  Run([this](PersonDialog& d) {
    EXPECT_EQ(d.Page(2).ItemText(ctl::perseditsub2::kFreeLabel1), "Religion");
    // Label 2 is not set here, so it is compared with the setting itself rather than a fixed text.
    EXPECT_EQ(d.Page(2).ItemText(ctl::perseditsub2::kFreeLabel2), app.settings().FreeFieldLabel(2));
    EXPECT_EQ(d.Page(2).ItemText(ctl::perseditsub2::kFreeLabel3), "Farm");
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, FieldsAreNamedByTheirLabels) {
  app.settings().SetFreeFieldLabel(1, "Religion");
  Run([](PersonDialog& d) {
    // Page 0 is the main form.
    const std::vector<std::tuple<int, int, const char*>> fields = {
        {0, kName, "Name :"},
        {0, kPicker, "Person :"},
        {1, kBirthDate, "Birth date"},
        {1, kBirthPlace, "Place of birth"},
        {1, ev::kBurialPlace, "Place of burial"},
        {2, ctl::perseditsub2::kMaidenName, "Maid. name :"},
        {2, ctl::perseditsub2::kFreeField1, "Religion"},
        {3, kText, "Address"},
        {4, kText, "Notes"},
    };
    for (const auto& [page, id, name] : fields) {
      // Both branches need one common type: PersonDialog and PersonPage are different classes, so
      // the cast to Dialog is what lets the conditional compile.
      const Dialog& owner = page == 0 ? static_cast<const Dialog&>(d) : d.Page(page);
      EXPECT_EQ(owner.Item(id)->accessibleName(), name) << id;
    }
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, NewWithoutNameAsksUntilTheNewPersonIsDeleted) {
  // Run starts the dialog as soon as its own step is set. The steps for P_DATA_ERROR are added
  // afterwards, so here the seam is used directly and RunPersonDialog comes last.
  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    d.Press(kNew);
    EXPECT_EQ(d.windowTitle(), "New person");
    EXPECT_TRUE(d.personIsNew());
    EXPECT_EQ(d.focusWidget(), d.Item(kName));
    d.Press(kExit);
    EXPECT_FALSE(d.Ended());  // OK: back to the form to type the name
    EXPECT_TRUE(d.personIsNew());
    d.Press(kExit);
    EXPECT_TRUE(d.Ended());
  });
  seam.ExpectDialog("P_DATA_ERROR", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Error");
    d.Press(kOk);
  });
  // Two Exits, two error dialogs: the first is answered with kOk and leaves the form open, this
  // second one with Delete, which drops the nameless person and lets the dialog end with 3
  // persons.
  seam.ExpectDialogPress("P_DATA_ERROR", kDeleteAnswer);
  RunPersonDialog(nullptr, app);
  EXPECT_EQ(db().persons.count(), 3);
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(PersonDialogTest, ANewPersonDroppedByEscapeIsNeverAppended) {
  Run([this](PersonDialog& d) {
    d.Press(kNew);
    Type(d, kName, "Not kept");
    seam.ExpectMessage(kDiscardQuestion, kIdYes);
    Key(&d, Qt::Key_Escape);
    EXPECT_EQ(d.windowTitle(), "No person selected");
    EXPECT_FALSE(d.personIsNew());
    // Showing another person and leaving both commit, so a new person still held after Escape
    // would turn up in the count below.
    Show(d, "Cecilia Virtanen");
    d.Press(kExit);
  });
  EXPECT_EQ(db().persons.count(), 3);
}

TEST_F(PersonDialogTest, ANewPersonEntersPersonListAtItsFirstCommit) {
  Run([](PersonDialog& d) {
    d.Press(kNew);
    Type(d, kName, "Daniel Virtanen");
    Key(d.Item(kName), Qt::Key_Return);  // Enter commits and clears the form
    EXPECT_EQ(d.windowTitle(), "No person selected");
    EXPECT_EQ(Lines(d, kPicker).size(), 4u);
    d.Press(kExit);
  });
  // ASSERT rather than EXPECT because At(3) is read next and needs a fourth person. Index 3
  // carries number 4: numbers run one ahead of the index.
  ASSERT_EQ(db().persons.count(), 4);
  EXPECT_EQ(db().persons.At(3).Name(), "Daniel Virtanen");
  EXPECT_EQ(db().persons.At(3).number(), 4);
  EXPECT_TRUE(db().persons.At(3).IsMale());
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(PersonDialogTest, ErasingLeavesAPlaceholderAndTheNextNewGetsCountPlusOne) {
  Person& aapo = *PersonByNumber(db(), 1);
  Person& bertta = *PersonByNumber(db(), 2);
  AddFamily(&aapo, &bertta);
  db().dataChanged = false;
  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    Show(d, "Bertta Virtanen");
    d.Press(kDelete);  // answered No
    EXPECT_EQ(d.windowTitle(), "Bertta Virtanen");
    d.Press(kDelete);  // answered Yes
    EXPECT_EQ(d.windowTitle(), "No person selected");
    EXPECT_EQ(Lines(d, kPicker), (std::vector<std::string>{"Aapo Virtanen", "Cecilia Virtanen"}));
    EXPECT_EQ(d.focusWidget(), d.Item(kPicker));
    d.Press(kNew);
    Type(d, kName, "Daniel Virtanen");
    d.Press(kExit);
  });
  seam.ExpectMessage("Do you want to erase ?", kIdNo).ExpectMessage("Do you want to erase ?", kIdYes);
  RunPersonDialog(nullptr, app);
  EXPECT_EQ(seam.LastCaption(), "Erasure !");
  EXPECT_EQ(seam.LastIcon(), MessageIcon::Question);

  // The erased person keeps place 1 in the list as a placeholder, so the count stays 3 and Daniel
  // gets 3 + 1 = 4. Reusing number 2 or closing the gap would change which person a number means.
  ASSERT_EQ(db().persons.count(), 4);
  EXPECT_TRUE(db().persons.At(1).IsPlaceholder());
  EXPECT_EQ(db().persons.At(0).number(), 1);
  EXPECT_EQ(db().persons.At(2).number(), 3);
  EXPECT_EQ(db().persons.At(3).number(), 4);
  EXPECT_EQ(db().persons.At(3).Name(), "Daniel Virtanen");
  EXPECT_EQ(aapo.marriageCount(), 0);  // the family without a wife and children is dissolved
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(PersonDialogTest, OnlyRealEditsSetDataChanged) {
  const std::vector<std::tuple<const char*, std::function<void(PersonDialog&)>, bool>> cases = {
      {"no edit", [](PersonDialog&) {}, false},
      {"pages looked at", [](PersonDialog& d) { for (int b = pd::kData1; b <= pd::kNotes; ++b) d.Press(b); }, false},
      {"address", [](PersonDialog& d) { TypeOnPage(d, 3, "Kirkkokatu 1"); }, true},
      {"notes", [](PersonDialog& d) { TypeOnPage(d, 4, "Emigrated"); }, true},
      {"sex", [](PersonDialog& d) { Key(d.Item(kSex), Qt::Key_Space); }, true},
      {"occupation", [](PersonDialog& d) { Type(d.Page(2), kOccupation, "Smith"); }, true},
      {"birth place", [](PersonDialog& d) { Type(d.Page(1), kBirthPlace, "Oulu"); }, true},
  };
  for (const auto& [name, edit, changes] : cases) {
    // Cleared per case, as the true of an earlier edit would otherwise carry over to the next. The
    // edits themselves add up in the one Aapo and are read together after the loop.
    db().dataChanged = false;
    Run([&edit](PersonDialog& d) {
      Show(d, "Aapo Virtanen");
      edit(d);
      d.Press(kExit);
    });
    EXPECT_EQ(db().dataChanged, changes) << name;
  }
  const Person& aapo = *PersonByNumber(db(), 1);
  EXPECT_EQ(aapo.Slot(kSlotAddress).text(), "Kirkkokatu 1");
  EXPECT_EQ(aapo.Slot(kSlotNotes).text(), "Emigrated");
  EXPECT_FALSE(aapo.IsMale());
  EXPECT_EQ(aapo.Slot(kSlotOccupation).text(), "Smith");
  EXPECT_EQ(aapo.Event(kBirth).place.text(), "Oulu");
}

TEST_F(PersonDialogTest, TheAddressIsStoredInTheLinesTheFieldShows) {
  std::string typed;
  // Forty words make 10 x 8 + 30 x 9 = 350 characters with no Enter among them, so a line break in
  // the stored text comes from the wrap alone.
  for (int i = 0; i < 40; ++i) typed += "Street" + std::to_string(i) + " ";
  Run([&typed](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    TypeOnPage(d, 3, typed.c_str());
    d.Press(kExit);
  });
  const std::string stored(PersonByNumber(db(), 1)->Slot(kSlotAddress).text());
  EXPECT_NE(stored.find("\r\n"), std::string::npos);  // the word wrap's breaks
  std::string unwrapped = stored;
  // Searches from the start again after each erase until no pair is left. The equality below then
  // shows that breaks were inserted between the characters typed, without swallowing a space.
  for (std::size_t at; (at = unwrapped.find("\r\n")) != std::string::npos;) unwrapped.erase(at, 2);
  EXPECT_EQ(unwrapped, typed);
}

TEST_F(PersonDialogTest, AChangedNameReordersThePickerAtOnce) {
  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    Retype(d, kName, "Ulla Virtanen");
    d.Press(pd::kData2);  // still on the form: nothing committed yet
    EXPECT_EQ(Lines(d, kPicker).front(), "Aapo Virtanen");
    // The command commits and clears the form, and the picker is filled anew: Ulla sorts behind
    // Cecilia, so person 1 goes from the first line to the last while the number stays 1.
    d.SendCommand(kIdOk);
    EXPECT_EQ(Lines(d, kPicker), (std::vector<std::string>{"Bertta Virtanen", "Cecilia Virtanen", "Ulla Virtanen"}));
    EXPECT_EQ(d.focusWidget(), d.Item(kPicker));
    d.Press(kExit);
  });
  EXPECT_EQ(PersonByNumber(db(), 1)->Name(), "Ulla Virtanen");
}

TEST_F(PersonDialogTest, ADateThatDoesNotFitOpensTheDateErrorOnCommit) {
  app.settings().dateFormat = 1;
  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    Show(d, "Aapo Virtanen");
    Type(d.Page(1), kBirthDate, "22-03-1955");
    Type(d.Page(1), ev::kDeathDate, "01 apr 1990");
    d.Press(kExit);
  });
  // One step for two dates: "22-03-1955" does not fit date format 1 and is kept as typed after
  // Accept, while "01 apr 1990" fits and merely comes back with a capital, "01 Apr 1990".
  seam.ExpectDialogPress("DATEERROR", ctl::dateerror::kAccept);
  RunPersonDialog(nullptr, app);
  EXPECT_TRUE(seam.AllStepsTaken());
  const Person& aapo = *PersonByNumber(db(), 1);
  EXPECT_EQ(aapo.Event(kBirth).date(), "22-03-1955");
  EXPECT_EQ(aapo.Event(kDeath).date(), "01 Apr 1990");
}

TEST_F(PersonDialogTest, SourceButtonsEditTheSourceOfTheirRowsEvent) {
  for (int row = 1; row <= 4; ++row) {
    seam.ExpectDialog("PERSON_DATA2", [row](Dialog& dialog) {
      auto& d = static_cast<PersonDialog&>(dialog);
      // Only one SOURCE_DATA step is set per round, so this press has to do nothing.
      d.Page(1).Press(ev::kBirthSource + row - 1);  // grayed while no person is shown
      Show(d, "Cecilia Virtanen");
      d.Page(1).Press(ev::kBirthSource + row - 1);
      d.Press(kExit);
    });
    seam.ExpectDialog("SOURCE_DATA", [row](Dialog& d) {
      Type(d, ctl::source_data::kText, ("Source " + std::to_string(row)).c_str());
      d.Press(ctl::source_data::kOkButton);
    });
    RunPersonDialog(nullptr, app);
    EXPECT_TRUE(seam.AllStepsTaken());
  }
  const Person& cecilia = *PersonByNumber(db(), 3);
  // The rows were filled in four separate runs; all four texts must be there at the end, each on
  // the event with the number of its row, so row 3 gives event 3 "Source 3".
  for (int event = 1; event <= 4; ++event)
    EXPECT_EQ(cecilia.Event(event).source.text(), "Source " + std::to_string(event));
}

// The family relations dialog hands its individual back when it closes; what was typed in the
// person dialog while it was open is kept, not thrown away with the form.
TEST_F(PersonDialogTest, CommandFromTheFamilyDialogKeepsWhatWasTypedAndShowsThePerson) {
  Run([this](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    Retype(d, kName, "Aapo Typed");
    TypeOnPage(d, 4, "Typed while the family dialog was open");
    // The low word carries the person number, here 3 for Cecilia. Aapo's form is committed before
    // she is shown, which the name and notes below confirm.
    d.SendCommand(ctl::family_edit::kShowPerson, 0, MakeLong(3, 0));
    EXPECT_EQ(d.windowTitle(), "Cecilia Virtanen");
    EXPECT_EQ(d.shownPerson(), PersonByNumber(db(), 3));
    d.Press(kExit);
  });
  EXPECT_EQ(PersonByNumber(db(), 1)->Name(), "Aapo Typed");
  EXPECT_EQ(PersonByNumber(db(), 1)->Slot(kSlotNotes).text(), "Typed while the family dialog was open");
  EXPECT_TRUE(db().dataChanged);

  // A new person's name still to be typed: OK in the error dialog keeps the form for it.
  seam.ExpectDialog("PERSON_DATA2", [](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    d.Press(kNew);
    // The commit fails for want of a name, so the switch to person 3 is given up and the new
    // person stays on the form to be named.
    d.SendCommand(ctl::family_edit::kShowPerson, 0, MakeLong(3, 0));
    EXPECT_TRUE(d.personIsNew());
    EXPECT_EQ(d.windowTitle(), "New person");
    Type(d, kName, "Daniel Virtanen");
    d.Press(kExit);
  });
  seam.ExpectDialogPress("P_DATA_ERROR", kOk);
  RunPersonDialog(nullptr, app);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(db().persons.count(), 4);
  EXPECT_EQ(PersonByNumber(db(), 4)->Name(), "Daniel Virtanen");
}

TEST_F(PersonDialogTest, FamilyCommitsAndOpensTheFamilyRelationsOfTheShownPerson) {
  Run([this](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    Type(d.Page(2), kOccupation, "Farmer");
    d.Press(pd::kFamily);
    EXPECT_EQ(PersonByNumber(db(), 1)->Slot(kSlotOccupation).text(), "Farmer");
    auto* family = d.findChild<FamilyEditDialog*>();
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->Individual(), PersonByNumber(db(), 1));
    // When the family relations dialog goes, the person dialog shows its individual.
    Show(d, "Bertta Virtanen");
    // Bertta is shown first so that the title has to change back. Deleting the child takes it off
    // its Qt parent, so the person dialog does not delete it a second time.
    delete family;
    EXPECT_EQ(d.windowTitle(), "Aapo Virtanen");
    d.Press(kExit);
  });
}

TEST_F(PersonDialogTest, TheCloseBoxCommitsAndClosesWhateverTheCommitAnswers) {
  Run([](PersonDialog& d) {
    Show(d, "Aapo Virtanen");
    Type(d.Page(2), kOccupation, "Miller");
    Close(d);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(PersonByNumber(db(), 1)->Slot(kSlotOccupation).text(), "Miller");

  seam.ExpectDialog("PERSON_DATA2", [](Dialog& d) {
    d.Press(kNew);
    // kOk would bring Exit back to the form, but the close box ends the dialog even so, and the
    // nameless person is dropped: the count stays 3.
    Close(d);
    EXPECT_TRUE(d.Ended());
  });
  seam.ExpectDialogPress("P_DATA_ERROR", kOk);
  RunPersonDialog(nullptr, app);
  EXPECT_EQ(db().persons.count(), 3);
}

TEST_F(PersonDialogTest, HelpOpensContextTen) {
  Run([this](PersonDialog& d) {
    d.Press(ctl::kHelp);
    EXPECT_EQ(app.help().lastCommand(), HelpCommand::Context);
    EXPECT_EQ(app.help().lastContext(), help_id::kPersonData);
    if (QWidget* help = app.help().HelpWindow()) help->close();
    d.Press(kExit);
  });
}

}  // namespace
}  // namespace talvikko::testing
