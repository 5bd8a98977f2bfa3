// The use-marriage question, the spouse selection and the marriage data dialog, driven
// through the modal seam: what they show, what they answer and what they store.

#include "entry/MarriageDialogs.h"
#include "shell/UseMarriageDialog.h"

#include <functional>

#include "model/Links.h"
#include "tests/entry/EntryFixture.h"

namespace talvikko::testing {
namespace {

class MarriageDialogsTest : public EntryTest {
 protected:
  // Husband Olli with children Ville, Aino and Matti (in this family order), no wife.
  MarriageDialogsTest()
      : olli(AddPerson("Olli Virtanen")),
        ville(AddPerson("Ville Virtanen")),
        aino(AddPerson("Aino Virtanen", false)),
        matti(AddPerson("Matti Virtanen")),
        family(AddFamily(&olli, nullptr, {&ville, &aino, &matti})) {
    // Set before the changed flag is cleared, so that a test sees the flag raised by nothing but
    // its own actions.
    family.SetMarriageDate("1 Jun 1950");
    family.SetMarriagePlace("Oulu");
    db().dataChanged = false;
  }

  Person& olli;
  Person& ville;
  Person& aino;
  Person& matti;
  // Members are initialised in the order of their declaration. This one must stay below the
  // persons, because AddFamily receives their addresses.
  Family& family;
};

// The family holds the children as Ville, Aino, Matti, so the expected order proves that the list
// is sorted. The empty wife's place shows as question marks.
TEST_F(MarriageDialogsTest, UseMarriageShowsTheFamilyWithChildrenAlphabetically) {
  seam.ExpectDialog("USE_MARRIAGE", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Marriage");
    EXPECT_EQ(d.ItemText(ctl::use_marriage::kHusband), "Olli Virtanen");
    EXPECT_EQ(d.ItemText(ctl::use_marriage::kWife), "????");
    EXPECT_EQ(Lines(d, ctl::use_marriage::kChildren), (std::vector<std::string>{"Aino Virtanen", "Matti Virtanen", "Ville Virtanen"}));
    EXPECT_EQ(d.ItemText(ctl::use_marriage::kDate), "1 Jun 1950");
    EXPECT_EQ(d.ItemText(ctl::use_marriage::kPlace), "Oulu");
    d.Press(ctl::use_marriage::kYes);
  });
  // 0 is the answer for Yes and 1 the answer for No, however the No is given.
  EXPECT_EQ(RunUseMarriage(nullptr, app, family), 0);
}

TEST_F(MarriageDialogsTest, UseMarriageAnswersNoUnlessYesIsPressed) {
  const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> ways = {
      {"No", [](Dialog& d) { d.Press(ctl::use_marriage::kNo); }},
      {"Escape", [](Dialog& d) { Key(&d, Qt::Key_Escape); }},
      {"close box", [](Dialog& d) { Close(d); }},
  };
  for (const auto& [name, act] : ways) {
    // Has to be queued before the call, which returns only when the dialog has closed.
    seam.ExpectDialog("USE_MARRIAGE", act);
    EXPECT_EQ(RunUseMarriage(nullptr, app, family), 1) << name;
  }
}

// The question comes up when the husband has a family without a wife. Yes fills that family, so
// the count stays 1. For Ville the answer is No: his open family 2 keeps its empty place and the
// couple gets family 3.
TEST_F(MarriageDialogsTest, LinkingSpousesAsksThroughTheUseMarriageDialog) {
  // The hex escape ends before the k, which is not a hex digit, so the two parts of the name need
  // no separate literals.
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  seam.ExpectDialog("USE_MARRIAGE", [](Dialog& d) {
    EXPECT_EQ(d.ItemText(ctl::use_marriage::kHusband), "Olli Virtanen");
    d.Press(ctl::use_marriage::kYes);
  });
  ASSERT_TRUE(LinkSpouses(db(), olli, liisa, app.prompts()));
  EXPECT_EQ(db().families.count(), 1);  // the family without a wife was reused
  EXPECT_EQ(family.wife(), liisa.number());

  Person& kaisa = AddPerson("Kaisa M\xe4ki", false);
  Family& second = AddFamily(&ville, nullptr);
  seam.ExpectDialogPress("USE_MARRIAGE", ctl::use_marriage::kNo);
  // No declines the offered family, not the link, so the call still succeeds.
  ASSERT_TRUE(LinkSpouses(db(), ville, kaisa, app.prompts()));
  EXPECT_EQ(second.wife(), 0);
  EXPECT_EQ(db().families.count(), 3);  // No made a new family
}

// The rows after the first follow the order of the marriages and are not sorted: Liisa stands
// before Anna. A marriage without a wife keeps its row, so row n is the nth marriage and the
// answer can be used as its number.
TEST_F(MarriageDialogsTest, SpouseSelectionListsEveryMarriageAfterNoneOfTheListed) {
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  Person& anna = AddPerson("Anna Koski", false);
  AddFamily(&olli, &liisa);
  AddFamily(&olli, &anna);
  seam.ExpectDialog("SELECT_SPOUSE", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Select spouse");
    EXPECT_EQ(d.ItemText(ctl::select_spouse::kPerson), "Olli Virtanen");
    EXPECT_EQ(Lines(d, ctl::select_spouse::kSpouses), (std::vector<std::string>{"None of the listed", "????", "Liisa M\xe4ki", "Anna Koski"}));
    // The first row is selected from the start, so pressing OK at once answers 0.
    EXPECT_EQ(d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->Selection(), 0);
    d.Press(ctl::select_spouse::kOkButton);
  });
  EXPECT_EQ(RunSelectSpouse(nullptr, app, olli), 0);

  // A woman's rows name the husbands.
  seam.ExpectDialog("SELECT_SPOUSE", [](Dialog& d) {
    EXPECT_EQ(Lines(d, ctl::select_spouse::kSpouses), (std::vector<std::string>{"None of the listed", "Olli Virtanen"}));
    d.Press(ctl::select_spouse::kOkButton);
  });
  EXPECT_EQ(RunSelectSpouse(nullptr, app, anna), 0);
}

// Olli's marriages give row 1 for the family without a wife and row 2 for Liisa. Escape and the
// close box are tried with row 2 selected, so their 0 cannot be mistaken for the selection, which
// starts at 0 as well.
TEST_F(MarriageDialogsTest, SpouseSelectionAnswersTheChosenRowAndEscapeNone) {
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  AddFamily(&olli, &liisa);
  const std::vector<std::tuple<const char*, std::function<void(Dialog&)>, int>> ways = {
      {"OK on row 2", [](Dialog& d) { d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->SetSelection(2); d.Press(ctl::select_spouse::kOkButton); }, 2},
      {"Enter on row 1", [](Dialog& d) { d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->SetSelection(1); Key(&d, Qt::Key_Return); }, 1},
      {"Escape", [](Dialog& d) { d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->SetSelection(2); Key(&d, Qt::Key_Escape); }, 0},
      {"close box", [](Dialog& d) { d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->SetSelection(2); Close(d); }, 0},
  };
  for (const auto& [name, act, answer] : ways) {
    seam.ExpectDialog("SELECT_SPOUSE", act);
    EXPECT_EQ(RunSelectSpouse(nullptr, app, olli), answer) << name;
  }
}

// The children keep the order of the family here, whereas the use-marriage dialog sorts the same
// three by name. Nothing is edited, so Escape closes the dialog without the question about
// discarding.
TEST_F(MarriageDialogsTest, MarriageDataShowsChildrenInFamilyOrder) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Marriage data");
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kHusband), "Olli Virtanen");
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kWife), "????");
    EXPECT_EQ(Lines(d, ctl::marriage_data::kChildren), (std::vector<std::string>{"Ville Virtanen", "Aino Virtanen", "Matti Virtanen"}));
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kDate), "1 Jun 1950");
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kPlace), "Oulu");
    EXPECT_EQ(d.ItemText(ctl::marriage_data::kDivorceDate), "");
    Key(&d, Qt::Key_Escape);
  });
  RunMarriageData(nullptr, app, family);
}

TEST_F(MarriageDialogsTest, MarriageDataOpensInTheMarriageDateAndTabPassesTheShownNames) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    d.activateWindow();
    // Keyboard focus follows the active window, so the test waits for activation before it looks
    // at the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.focusWidget(), d.Item(ctl::marriage_data::kDate));
    std::vector<int> visited;
    for (int step = 0; step < 5; ++step) {
      // Each Tab goes to the widget that has the focus at that moment, so the loop walks the chain
      // as a user would.
      Key(d.focusWidget(), Qt::Key_Tab);
      visited.push_back(d.ItemId(d.focusWidget()));
    }
    namespace md = ctl::marriage_data;
    // The fifth Tab is back at the marriage date, so the chain has five stops, and the names and
    // the list of children are not among them.
    EXPECT_EQ(visited, (std::vector<int>{md::kPlace, md::kSource, md::kDivorceDate, md::kOkButton, md::kDate}));
    Key(&d, Qt::Key_Escape);
  });
  RunMarriageData(nullptr, app, family);
}

TEST_F(MarriageDialogsTest, MarriageDataOkStoresCheckedDatesAndThePlace) {
  app.settings().dateFormat = 1;
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    // The field opens with the stored date, so it is emptied before typing. The divorce date
    // starts empty and needs no such step.
    d.SetItemText(ctl::marriage_data::kDate, "");
    Type(d, ctl::marriage_data::kDate, "13 jul 1951");
    d.SetItemText(ctl::marriage_data::kPlace, "");
    Type(d, ctl::marriage_data::kPlace, "Kemi");
    Type(d, ctl::marriage_data::kDivorceDate, "15 may 1960");
    d.Press(ctl::marriage_data::kOkButton);
  });
  RunMarriageData(nullptr, app, family);
  // The typed "13 jul 1951" is stored with a capital month, so the text passes through the date
  // check and is not copied as typed.
  EXPECT_EQ(family.marriage().date(), "13 Jul 1951");
  EXPECT_EQ(family.marriage().place.text(), "Kemi");
  EXPECT_EQ(family.divorceDate(), "15 May 1960");
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(MarriageDialogsTest, MarriageDataChecksAStoredDateAgainOnOk) {
  app.settings().dateFormat = 1;
  // Put straight into the family, past the dialog, so that the field holds a date the check
  // objects to although nobody types in it.
  family.SetMarriageDate("01-06-1950");
  // The steps are used in this order: OK starts the check of the untouched date, and the check
  // opens the error dialog while the marriage data dialog is still open.
  seam.ExpectDialogPress("MARRIAGE_DATA", ctl::marriage_data::kOkButton)
      .ExpectDialogPress("DATEERROR", ctl::dateerror::kAccept);
  RunMarriageData(nullptr, app, family);
  EXPECT_EQ(family.marriage().date(), "01-06-1950");  // "&Accept" keeps the text as it was
  EXPECT_TRUE(seam.AllStepsTaken());
}

// Escape and the close box store nothing; what was typed goes only after a Yes to the
// question, and No goes on editing.
TEST_F(MarriageDialogsTest, MarriageDataEscapeAndCloseBoxStoreNothing) {
  const QString question = "The marriage data have not been stored. Do you want to discard them ?";
  const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> ways = {
      {"Escape", [](Dialog& d) { Key(&d, Qt::Key_Escape); }},
      {"close box", [](Dialog& d) { Close(d); }},
  };
  // Both ways run on the same family, so the second pass also relies on the first having stored
  // nothing.
  for (const auto& [name, act] : ways) {
    seam.ExpectDialog("MARRIAGE_DATA", [&, &act = act](Dialog& d) {
      Type(d, ctl::marriage_data::kDate, "x");
      Type(d, ctl::marriage_data::kPlace, "x");
      Type(d, ctl::marriage_data::kDivorceDate, "x");
      // Queued from inside the handler, one question per attempt to close. The first is answered
      // No and must leave the dialog open; the second is answered Yes and lets it close.
      seam.ExpectMessage(question, kIdNo);
      act(d);
      EXPECT_TRUE(d.isVisible()) << name;  // No: still editing
      EXPECT_EQ(seam.LastCaption(), "Marriage data");
      seam.ExpectMessage(question, kIdYes);
      act(d);
    });
    RunMarriageData(nullptr, app, family);
    // The typed letters went into all three date and place fields, so each must still have its
    // earlier value, which for the divorce date is empty.
    EXPECT_EQ(family.marriage().date(), "1 Jun 1950") << name;
    EXPECT_EQ(family.marriage().place.text(), "Oulu") << name;
    EXPECT_EQ(family.divorceDate(), "") << name;
    EXPECT_FALSE(db().dataChanged) << name;
    EXPECT_TRUE(seam.AllStepsTaken()) << name;
  }
}

TEST_F(MarriageDialogsTest, MarriageDataSourceButtonEditsTheMarriageSource) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    d.Press(ctl::marriage_data::kSource);
    // Escape comes after the source dialog was confirmed. The source is kept all the same, and no
    // discard question is expected, because the fields of this dialog were not touched.
    Key(&d, Qt::Key_Escape);
  });
  // This step is queued second because the source dialog opens while the marriage data dialog is
  // still running its own handler.
  seam.ExpectDialog("SOURCE_DATA", [](Dialog& d) {
    Type(d, ctl::source_data::kText, "Parish register");
    d.Press(ctl::source_data::kOkButton);
  });
  RunMarriageData(nullptr, app, family);
  EXPECT_EQ(family.marriage().source.text(), "Parish register");
  EXPECT_TRUE(db().dataChanged);
}

}  // namespace
}  // namespace talvikko::testing
