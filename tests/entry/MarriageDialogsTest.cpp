// The use-marriage question, the spouse selection and the marriage data dialog, driven
// through the modal seam: what they show, what they answer and what they store.

#include "entry/MarriageDialogs.h"
#include "shell/UseMarriageDialog.h"

#include <functional>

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
    family.SetMarriageDate("1 Jun 1950");
    family.SetMarriagePlace("Oulu");
    db().dataChanged = false;
  }

  Person& olli;
  Person& ville;
  Person& aino;
  Person& matti;
  Family& family;
};

TEST_F(MarriageDialogsTest, UseMarriageShowsTheFamilyWithChildrenAlphabetically) {
  seam.ExpectDialog("USE_MARRIAGE", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Marriage");
    EXPECT_EQ(d.ItemText(101), "Olli Virtanen");
    EXPECT_EQ(d.ItemText(102), "????");
    EXPECT_EQ(Lines(d, 103), (std::vector<std::string>{"Aino Virtanen", "Matti Virtanen", "Ville Virtanen"}));
    EXPECT_EQ(d.ItemText(104), "1 Jun 1950");
    EXPECT_EQ(d.ItemText(105), "Oulu");
    d.Press(106);
  });
  EXPECT_EQ(RunUseMarriage(nullptr, app, family), 0);
}

TEST_F(MarriageDialogsTest, UseMarriageAnswersNoUnlessYesIsPressed) {
  const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> ways = {
      {"No", [](Dialog& d) { d.Press(107); }},
      {"Escape", [](Dialog& d) { Key(&d, Qt::Key_Escape); }},
      {"close box", [](Dialog& d) { Close(d); }},
  };
  for (const auto& [name, act] : ways) {
    seam.ExpectDialog("USE_MARRIAGE", act);
    EXPECT_EQ(RunUseMarriage(nullptr, app, family), 1) << name;
  }
}

TEST_F(MarriageDialogsTest, LinkingSpousesAsksThroughTheUseMarriageDialog) {
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  seam.ExpectDialog("USE_MARRIAGE", [](Dialog& d) {
    EXPECT_EQ(d.ItemText(101), "Olli Virtanen");
    d.Press(106);
  });
  ASSERT_TRUE(LinkSpouses(db(), olli, liisa, app.prompts()));
  EXPECT_EQ(db().families.count(), 1);  // the family without a wife was reused
  EXPECT_EQ(family.wife(), liisa.number());

  Person& kaisa = AddPerson("Kaisa M\xe4ki", false);
  Family& second = AddFamily(&ville, nullptr);
  seam.ExpectDialogPress("USE_MARRIAGE", 107);
  ASSERT_TRUE(LinkSpouses(db(), ville, kaisa, app.prompts()));
  EXPECT_EQ(second.wife(), 0);
  EXPECT_EQ(db().families.count(), 3);  // No made a new family
}

TEST_F(MarriageDialogsTest, SpouseSelectionListsEveryMarriageAfterNoneOfTheListed) {
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  Person& anna = AddPerson("Anna Koski", false);
  AddFamily(&olli, &liisa);
  AddFamily(&olli, &anna);
  seam.ExpectDialog("SELECT_SPOUSE", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Select spouse");
    EXPECT_EQ(d.ItemText(100), "Olli Virtanen");
    EXPECT_EQ(Lines(d, 101), (std::vector<std::string>{"None of the listed", "????", "Liisa M\xe4ki", "Anna Koski"}));
    EXPECT_EQ(d.ItemAs<ListBoxControl>(101)->Selection(), 0);
    d.Press(102);
  });
  EXPECT_EQ(RunSelectSpouse(nullptr, app, olli), 0);

  // A woman's rows name the husbands.
  seam.ExpectDialog("SELECT_SPOUSE", [](Dialog& d) {
    EXPECT_EQ(Lines(d, 101), (std::vector<std::string>{"None of the listed", "Olli Virtanen"}));
    d.Press(102);
  });
  EXPECT_EQ(RunSelectSpouse(nullptr, app, anna), 0);
}

TEST_F(MarriageDialogsTest, SpouseSelectionAnswersTheChosenRowAndEscapeNone) {
  Person& liisa = AddPerson("Liisa M\xe4ki", false);
  AddFamily(&olli, &liisa);
  const std::vector<std::tuple<const char*, std::function<void(Dialog&)>, int>> ways = {
      {"OK on row 2", [](Dialog& d) { d.ItemAs<ListBoxControl>(101)->SetSelection(2); d.Press(102); }, 2},
      {"Enter on row 1", [](Dialog& d) { d.ItemAs<ListBoxControl>(101)->SetSelection(1); Key(&d, Qt::Key_Return); }, 1},
      {"Escape", [](Dialog& d) { d.ItemAs<ListBoxControl>(101)->SetSelection(2); Key(&d, Qt::Key_Escape); }, 0},
      {"close box", [](Dialog& d) { d.ItemAs<ListBoxControl>(101)->SetSelection(2); Close(d); }, 0},
  };
  for (const auto& [name, act, answer] : ways) {
    seam.ExpectDialog("SELECT_SPOUSE", act);
    EXPECT_EQ(RunSelectSpouse(nullptr, app, olli), answer) << name;
  }
}

TEST_F(MarriageDialogsTest, MarriageDataShowsChildrenInFamilyOrder) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Marriage data");
    EXPECT_EQ(d.ItemText(101), "Olli Virtanen");
    EXPECT_EQ(d.ItemText(102), "????");
    EXPECT_EQ(Lines(d, 103), (std::vector<std::string>{"Ville Virtanen", "Aino Virtanen", "Matti Virtanen"}));
    EXPECT_EQ(d.ItemText(104), "1 Jun 1950");
    EXPECT_EQ(d.ItemText(105), "Oulu");
    EXPECT_EQ(d.ItemText(106), "");
    Key(&d, Qt::Key_Escape);
  });
  RunMarriageData(nullptr, app, family);
}

TEST_F(MarriageDialogsTest, MarriageDataOpensInTheMarriageDateAndTabPassesTheShownNames) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.focusWidget(), d.Item(104));
    std::vector<int> visited;
    for (int step = 0; step < 5; ++step) {
      Key(d.focusWidget(), Qt::Key_Tab);
      visited.push_back(d.ItemId(d.focusWidget()));
    }
    EXPECT_EQ(visited, (std::vector<int>{105, 200, 106, 201, 104}));
    Key(&d, Qt::Key_Escape);
  });
  RunMarriageData(nullptr, app, family);
}

TEST_F(MarriageDialogsTest, MarriageDataOkStoresCheckedDatesAndThePlace) {
  app.settings().dateFormat = 1;
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    d.SetItemText(104, "");
    Type(d, 104, "13 jul 1951");
    d.SetItemText(105, "");
    Type(d, 105, "Kemi");
    Type(d, 106, "15 may 1960");
    d.Press(201);
  });
  RunMarriageData(nullptr, app, family);
  EXPECT_EQ(family.marriage().date(), "13 Jul 1951");
  EXPECT_EQ(family.marriage().place.text(), "Kemi");
  EXPECT_EQ(family.divorceDate(), "15 May 1960");
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(MarriageDialogsTest, MarriageDataChecksAStoredDateAgainOnOk) {
  app.settings().dateFormat = 1;
  family.SetMarriageDate("01-06-1950");
  seam.ExpectDialogPress("MARRIAGE_DATA", 201).ExpectDialogPress("DATEERROR", 102);
  RunMarriageData(nullptr, app, family);
  EXPECT_EQ(family.marriage().date(), "01-06-1950");  // "&Accept" keeps the text as it was
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(MarriageDialogsTest, MarriageDataEscapeAndCloseBoxStoreNothing) {
  const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> ways = {
      {"Escape", [](Dialog& d) { Key(&d, Qt::Key_Escape); }},
      {"close box", [](Dialog& d) { Close(d); }},
  };
  for (const auto& [name, act] : ways) {
    seam.ExpectDialog("MARRIAGE_DATA", [&act](Dialog& d) {
      Type(d, 104, "x");
      Type(d, 105, "x");
      Type(d, 106, "x");
      act(d);
    });
    RunMarriageData(nullptr, app, family);
    EXPECT_EQ(family.marriage().date(), "1 Jun 1950") << name;
    EXPECT_EQ(family.marriage().place.text(), "Oulu") << name;
    EXPECT_EQ(family.divorceDate(), "") << name;
    EXPECT_FALSE(db().dataChanged) << name;
  }
}

TEST_F(MarriageDialogsTest, MarriageDataSourceButtonEditsTheMarriageSource) {
  seam.ExpectDialog("MARRIAGE_DATA", [](Dialog& d) {
    d.Press(200);
    Key(&d, Qt::Key_Escape);
  });
  seam.ExpectDialog("SOURCE_DATA", [](Dialog& d) {
    Type(d, 101, "Parish register");
    d.Press(103);
  });
  RunMarriageData(nullptr, app, family);
  EXPECT_EQ(family.marriage().source.text(), "Parish register");
  EXPECT_TRUE(db().dataChanged);
}

}  // namespace
}  // namespace talvikko::testing
