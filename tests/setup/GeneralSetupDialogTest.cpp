// The general setup headless: the pages and their buttons, every setting read and written
// through a round trip of the profile file, the file-name rule, the free fields' meanings,
// the fonts, Reset, and values taken when the dialog closes however it closes.

#include "setup/GeneralSetupDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Profile.h"
#include "platform/Controls.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/SetupIds.h"
#include "setup/SetupPages.h"
#include "shell/Application.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

namespace dlg = ctl::profile_edit1;
using testing::ScriptedSeam;

const QString kResetQuestion = QStringLiteral("All values will be set to installation values. Do you want to continue ?");

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Rows count from 0. The row is scrolled into view first, because its rectangle is relative to the
// viewport and a click on a row outside it would miss.
void ClickRow(ListBoxControl* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Goes through key events, so the field's own limits and signals act as they do for a user. The
// Delete is needed for an empty text, which would otherwise leave the old one selected but in
// place. The widget must be a QLineEdit, since the cast is not checked.
void Retype(QWidget* field, const char* text) {
  auto* edit = static_cast<QLineEdit*>(field);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The settings live in app and stay from one opening of the dialog to the next within a test,
// which the tests with several openings rely on. Values go in through app.settings() before Open
// and are mostly read back from there after the dialog has closed.
class GeneralSetupTest : public ::testing::Test {
 protected:
  GeneralSetupDialog& Open() { return test::OpenShown(dialog, nullptr, app); }
  // Shows page n with its button, as the user does.
  SetupPage& Page(int n) {
    Click(dialog->Item(dlg::kPageGroup + n));
    return dialog->Page(n);
  }
  // Reaches the list without showing its page. That is enough for reading it, but a test that
  // clicks a row calls Page for that page first.
  ListBoxControl* List(int page, int id) { return dialog->Page(page).ItemAs<ListBoxControl>(id); }
  void Exit() { dialog->Press(dlg::kExit); }

  // Settings that differ from the installation values wherever the setup shows them.
  static Settings Chosen() {
    Settings s;
    s.useBackup = true;
    s.autoOpen = true;
    s.SetAutoOpenFile("/data/old.gen");
    s.SetFreeFieldLabel(1, "Religion");
    s.SetFreeFieldLabel(2, "Phone");
    s.SetFreeFieldLabel(3, "Title");
    s.sortOrder = 3;
    s.freeFieldTags = {3, 5, 6};
    s.dateFormat = 2;
    // The middle one stays off, so that a mix-up of the three window kinds would show.
    s.fullSizeWindows[0] = s.fullSizeWindows[2] = true;
    return s;
  }

  std::filesystem::path ProfileIn(const char* name) const { return dir.Path(name); }
  // Replaces all the settings of the application by those in the file; it has to come before Open
  // for the pages to show them.
  void LoadFrom(const std::filesystem::path& path) { app.settings() = LoadProfile(path, app.state().streamTypes).settings; }

  test::TempFolder dir;
  ScriptedSeam seam;
  App app;
  // Declared last and therefore destroyed first, while the application and the seam it works with
  // still exist.
  std::unique_ptr<GeneralSetupDialog> dialog;
};

TEST_F(GeneralSetupTest, OpensOnTheFirstPageAndTheButtonsShowTheirPages) {
  GeneralSetupDialog& d = Open();
  EXPECT_EQ(d.windowTitle(), "General setup");
  EXPECT_EQ(d.CheckState(dlg::kOpenSavePage), 1);
  EXPECT_EQ(d.currentPage(), 1);
  EXPECT_EQ(QApplication::focusWidget(), d.Page(1).Item(ctl::profsubfiles::kUseBackup));
  // The buttons stand in their order on the screen; page n has button 200 + n.
  for (int page : {4, 2, 3, 5, 6, 1}) {
    // The round ends on page 1, so the page shown at opening is also reached by its button. After
    // a click the focus has left the button for the first tab stop of the page.
    Page(page);
    EXPECT_EQ(d.currentPage(), page);
    for (int other = 1; other <= GeneralSetupDialog::kPageCount; ++other) {
      EXPECT_EQ(d.Page(other).isVisible(), other == page) << "page " << other << " with page " << page << " chosen";
      EXPECT_EQ(d.CheckState(dlg::kPageGroup + other), other == page ? 1 : 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), d.Page(page).TabStops().front()) << "page " << page;
  }
}

// The page buttons from the keyboard: Tab reaches them, the arrows go through them in their
// order on the screen showing each page while the focus stays on the buttons, and Space on a
// button does what a click does.
TEST_F(GeneralSetupTest, ThePageButtonsChooseTheirPagesFromTheKeyboard) {
  GeneralSetupDialog& d = Open();
  d.activateWindow();
  // Sends the key to whichever widget has the focus at that moment, so a focus that went astray
  // makes the following checks fail.
  auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  };
  auto shows = [&](int page) {
    EXPECT_EQ(d.currentPage(), page);
    for (int other = 1; other <= GeneralSetupDialog::kPageCount; ++other) {
      EXPECT_EQ(d.Page(other).isVisible(), other == page) << "page " << other << " with page " << page << " chosen";
      EXPECT_EQ(d.CheckState(dlg::kPageGroup + other), other == page ? 1 : 0);
    }
  };
  // The limit of 20 presses ends the loop if Tab never reaches the button; the assertion after it
  // then reports that.
  for (int presses = 0; presses < 20 && QApplication::focusWidget() != d.Item(dlg::kOpenSavePage); ++presses)
    key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), d.Item(dlg::kOpenSavePage));
  shows(1);
  // Five presses go from page 1 through 4, 2, 3 and 5 to 6. The sixth stays on 6, as the arrows do
  // not wrap round at the last button.
  for (int page : {4, 2, 3, 5, 6, 6}) {
    key(Qt::Key_Down);
    shows(page);
    EXPECT_EQ(QApplication::focusWidget(), d.Item(dlg::kPageGroup + page)) << "page " << page;
  }
  key(Qt::Key_Up);
  shows(5);
  // Shift+Tab passes to the list sorting button without choosing it; Space chooses it.
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  // Button 3 stands before button 5 on the screen. The focus and the chosen page differ here,
  // which the arrows never bring about in this test.
  ASSERT_EQ(QApplication::focusWidget(), d.Item(dlg::kListSortingPage));
  shows(5);
  key(Qt::Key_Space);
  shows(3);
  // Unlike the arrows, Space moves the focus on into the page.
  EXPECT_EQ(QApplication::focusWidget(), d.Page(3).TabStops().front());
}

TEST_F(GeneralSetupTest, EveryPageShowsTheSettings) {
  app.settings() = Chosen();
  GeneralSetupDialog& d = Open();
  namespace p1 = ctl::profsubfiles;
  // The pages are read without being shown, so all six must be filled when the dialog opens.
  EXPECT_EQ(d.Page(1).CheckState(p1::kUseBackup), 1);
  EXPECT_EQ(d.Page(1).CheckState(p1::kAutoSave), 0);
  EXPECT_EQ(d.Page(1).CheckState(p1::kAutoOpen), 1);
  EXPECT_EQ(d.Page(1).ItemText(p1::kFileName), "/data/old.gen");
  EXPECT_EQ(d.Page(2).ItemText(ctl::profsubpdata::kFirstLabel), "Religion");
  EXPECT_EQ(d.Page(2).ItemText(ctl::profsubpdata::kFirstLabel + 2), "Title");
  // The buttons have consecutive ids, so order 3 is kFirstName + 2, and it alone may be checked.
  for (int order = 1; order <= 4; ++order)
    EXPECT_EQ(d.Page(3).CheckState(ctl::profsubsort::kFirstName + order - 1), order == 3 ? 1 : 0);
  namespace p4 = ctl::profsubimex;
  // The labels from page 2 serve as captions here. The first field is the chosen one at opening,
  // so the list stands on its meaning, row 3; a stored tag is the row number, with 0 for a field
  // not used.
  EXPECT_EQ(d.Page(4).ItemText(p4::kFirstField + 1), "Phone");
  EXPECT_EQ(d.Page(4).CheckState(p4::kFirstField), 1);
  EXPECT_EQ(List(4, p4::kMeanings)->Selection(), 3);
  EXPECT_EQ(List(4, p4::kMeanings)->LineText(3), "RELI\tReligion");
  EXPECT_EQ(List(4, p4::kMeanings)->LineText(0), "\tNot used");
  EXPECT_EQ(List(5, ctl::profsubdate::kFormats)->Selection(), 2);
  EXPECT_EQ(List(5, ctl::profsubdate::kFormats)->LineText(0), "    Free format");
  namespace p6 = ctl::profsubwopen;
  // The check boxes for tree, printout and statistic windows belong to elements 0, 1 and 2 of
  // fullSizeWindows.
  EXPECT_EQ(d.Page(6).CheckState(p6::kTreeWindows), 1);
  EXPECT_EQ(d.Page(6).CheckState(p6::kPrintoutWindows), 0);
  EXPECT_EQ(d.Page(6).CheckState(p6::kStatisticWindows), 1);
}

TEST_F(GeneralSetupTest, EveryPageWritesItsSettingsThroughTheProfileFile) {
  SaveProfile(Chosen(), ProfileIn("before.dat"));
  LoadFrom(ProfileIn("before.dat"));
  Open();
  namespace p1 = ctl::profsubfiles;
  SetupPage& files = Page(1);
  // A click turns a box over: backup and auto-open go from on to off, auto-save from off to on.
  for (int box : {p1::kUseBackup, p1::kAutoSave, p1::kAutoOpen}) Click(files.Item(box));
  Retype(files.Item(p1::kFileName), "family");
  Retype(Page(2).Item(ctl::profsubpdata::kFirstLabel), "Birthplace");
  Click(Page(3).Item(ctl::profsubsort::kDateOfBirth));
  // The second field is chosen first, because a click in the list sets the meaning of the current
  // field. Its tag goes from 5 to 1 while the tags 3 and 6 beside it must stay.
  Click(Page(4).Item(ctl::profsubimex::kFirstField + 1));
  ClickRow(List(4, ctl::profsubimex::kMeanings), 1);
  Page(5);
  ClickRow(List(5, ctl::profsubdate::kFormats), 6);
  SetupPage& windows = Page(6);
  Click(windows.Item(ctl::profsubwopen::kPrintoutWindows));
  Click(windows.Item(ctl::profsubwopen::kStatisticWindows));
  Exit();
  ASSERT_TRUE(dialog->Ended());

  // Starts from the same values and repeats by hand what was done in the dialog. Since whole files
  // are compared at the end, a setting changed by mistake fails the test as well.
  Settings expected = Chosen();
  expected.useBackup = false;
  expected.autoSave = true;
  expected.autoOpen = false;
  expected.SetAutoOpenFile("family.gen");
  expected.SetFreeFieldLabel(1, "Birthplace");
  expected.sortOrder = 4;
  expected.freeFieldTags = {3, 1, 6};
  expected.dateFormat = 6;
  expected.fullSizeWindows[1] = true;
  expected.fullSizeWindows[2] = false;
  SaveProfile(app.settings(), ProfileIn("after.dat"));
  EXPECT_EQ(dir.Read("after.dat"), ProfileBytes(expected));
}

TEST_F(GeneralSetupTest, ClosingWithoutChangesWritesTheProfileBackAsItWasRead) {
  // The bytes after the texts' terminators and the reserved bytes are not the dialog's.
  std::vector<uint8_t> bytes = ProfileBytes(Chosen());
  // The offsets below count from the start of the record, so the two bytes before it are added to
  // each. The name "/data/old.gen" ends after 13 characters and "Religion" after 8, which puts
  // bytes 30 and 14 of their fields behind the terminators.
  constexpr std::size_t kRecord = 2;  // after the type id
  bytes[kRecord + 209] = 7;           // reserved
  bytes[kRecord + 212 + 30] = 'x';    // after the file name's terminator
  bytes[kRecord + 261 + 14] = 'y';    // after the first label's terminator
  dir.Write("before.dat", bytes);
  LoadFrom(ProfileIn("before.dat"));
  // The settings are not loaded again between the rounds, so a change made by any one page would
  // still be there in the final comparison.
  for (int page = 1; page <= GeneralSetupDialog::kPageCount; ++page) {
    Open();
    Page(page);
    Exit();
  }
  SaveProfile(app.settings(), ProfileIn("after.dat"));
  EXPECT_EQ(dir.Read("after.dat"), bytes);
}

TEST_F(GeneralSetupTest, TheFileNameGetsItsEndingWithinFortyCharacters) {
  const std::string forty = "/home/anna/genealogy/family-of-anna-1234";
  ASSERT_EQ(forty.size(), 40u);
  struct Case {
    std::string typed;
    std::string stored;
  };
  // A full 40 characters keep their first 36, and the four of ".gen" bring the name back to 40.
  const Case cases[] = {
      {"family", "family.gen"},
      {"FAMILY.GEN", "FAMILY.GEN"},
      {"", ".gen"},
      {".gen", ".gen.gen"},
      {forty, forty.substr(0, 36) + ".gen"},
  };
  for (const Case& c : cases) {
    Open();
    Retype(dialog->Page(1).Item(ctl::profsubfiles::kFileName), c.typed.c_str());
    Exit();
    EXPECT_EQ(app.settings().AutoOpenFile(), c.stored) << "typed \"" << c.typed << "\"";
  }
  // The field takes no more than the settings hold.
  Open();
  // Of the 45 characters typed the last five, "-more", are refused while typing, before any ending
  // is added.
  Retype(dialog->Page(1).Item(ctl::profsubfiles::kFileName), (forty + "-more").c_str());
  EXPECT_EQ(dialog->Page(1).ItemText(ctl::profsubfiles::kFileName), forty);
}

TEST_F(GeneralSetupTest, EscapeAndTheCloseBoxAfterADateFormatChangeKeepTheNewFormat) {
  for (const bool closeBox : {false, true}) {
    // Both rounds start from format 0 and choose different rows, 3 and 7, so a value left from the
    // first round cannot pass for the second.
    app.settings().dateFormat = 0;
    GeneralSetupDialog& d = Open();
    Page(5);
    ClickRow(List(5, ctl::profsubdate::kFormats), closeBox ? 7 : 3);
    if (closeBox) {
      d.close();
    } else {
      QTest::keyClick(List(5, ctl::profsubdate::kFormats), Qt::Key_Escape);
    }
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(app.settings().dateFormat, closeBox ? 7 : 3);
  }
}

TEST_F(GeneralSetupTest, EnterInAFieldClosesWithTheValues) {
  GeneralSetupDialog& d = Open();
  QWidget* label = Page(2).Item(ctl::profsubpdata::kFirstLabel);
  Retype(label, "Nickname");
  // The Exit button is not used: Return in the field has to both end the dialog and store the
  // label.
  QTest::keyClick(label, Qt::Key_Return);
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(app.settings().FreeFieldLabel(1), "Nickname");
}

TEST_F(GeneralSetupTest, EachFreeFieldShowsItsOwnMeaningWhichIsStoredAtOnce) {
  GeneralSetupDialog& d = Open();
  SetupPage& imex = Page(4);
  namespace p4 = ctl::profsubimex;
  ListBoxControl* meanings = List(4, p4::kMeanings);
  Click(imex.Item(p4::kFirstField + 1));
  // Fields count from 1 here but from 0 in the control ids and in freeFieldTags, so field 2 is
  // kFirstField + 1 and element 1.
  EXPECT_EQ(static_cast<ImportExportPage&>(imex).currentField(), 2);
  ClickRow(meanings, 7);
  EXPECT_EQ(meanings->LineText(7), "EDUC\tEducation");
  EXPECT_EQ(app.settings().freeFieldTags[1], 7);  // before the dialog closes

  Click(imex.Item(p4::kFirstField));
  // The first field has no meaning yet, so the list goes back to row 0 instead of keeping row 7.
  // Two presses of Down then lead from row 0 to row 2.
  EXPECT_EQ(meanings->Selection(), 0);
  // A choice with the keys counts as one.
  QTest::keyClick(meanings, Qt::Key_Down);
  QTest::keyClick(meanings, Qt::Key_Down);
  EXPECT_EQ(app.settings().freeFieldTags[0], 2);

  Click(imex.Item(p4::kLastField));
  EXPECT_EQ(meanings->Selection(), 0);
  Click(imex.Item(p4::kFirstField + 1));
  // Going back to the second field brings its row 7 again, and merely looking at a field must not
  // store anything for it.
  EXPECT_EQ(meanings->Selection(), 7);
  EXPECT_EQ(app.settings().freeFieldTags, (std::array<int16_t, 3>{2, 7, 0}));
  d.Press(dlg::kExit);
  EXPECT_EQ(app.settings().freeFieldTags, (std::array<int16_t, 3>{2, 7, 0}));
}

TEST_F(GeneralSetupTest, NewLabelsCaptionTheMeaningsPageTheNextTimeTheDialogOpens) {
  Open();
  Retype(Page(2).Item(ctl::profsubpdata::kFirstLabel + 2), "Nationality");
  // The caption on page 4 still has the installation label while the dialog is open, although the
  // new one is already typed on page 2.
  EXPECT_EQ(dialog->Page(4).ItemText(ctl::profsubimex::kLastField), "My choice 3 :");
  Exit();
  Open();
  EXPECT_EQ(dialog->Page(4).ItemText(ctl::profsubimex::kLastField), "Nationality");
  EXPECT_EQ(dialog->Page(4).Item(ctl::profsubimex::kLastField)->accessibleName(), "Nationality");
}

TEST_F(GeneralSetupTest, ALabelIsShownAndStoredWhole) {
  app.settings().SetFreeFieldLabel(1, "Fifteen letters");
  Open();
  EXPECT_EQ(dialog->Page(2).ItemText(ctl::profsubpdata::kFirstLabel), "Fifteen letters");
  // Sixteen characters are typed and the field takes fifteen, so the exclamation mark is lost.
  Retype(dialog->Page(2).Item(ctl::profsubpdata::kFirstLabel + 1), "Sixteen letters!");
  Exit();
  EXPECT_EQ(app.settings().FreeFieldLabel(1), "Fifteen letters");
  EXPECT_EQ(app.settings().FreeFieldLabel(2), "Sixteen letters");
}

TEST_F(GeneralSetupTest, ResetAskedWithYesBringsBackEveryInstallationValueAndCloses) {
  app.settings() = Chosen();
  // These three lie outside the values that Chosen sets, so the reset is seen to cover the whole
  // of the settings.
  app.settings().mainWindowRect = {1, 2, 300, 400};
  app.settings().TreeItems(2)[9] = true;
  app.settings().printoutItems[4] = 1;
  const Settings before = app.settings();
  GeneralSetupDialog& d = Open();
  Page(5);
  // Leaves a choice in the dialog that is not yet in the settings. After No the stored format must
  // still be 2, and after Yes the row 5 must not be written over the installation value 0 on
  // closing.
  ClickRow(List(5, ctl::profsubdate::kFormats), 5);
  // The answer has to be in the script before Reset is pressed, because the question comes up
  // during that call.
  seam.ExpectMessage(kResetQuestion, kIdNo);
  d.Press(dlg::kReset);
  EXPECT_FALSE(d.Ended());
  EXPECT_EQ(app.settings(), before);

  seam.ExpectMessage(kResetQuestion, kIdYes);
  d.Press(dlg::kReset);
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(seam.LastCaption(), "Reset of general setup values");
  EXPECT_EQ(seam.LastIcon(), MessageIcon::Question);
  EXPECT_EQ(app.settings(), Settings());
  EXPECT_EQ(app.settings().FreeFieldLabel(1), "My choice 1 :");
  EXPECT_EQ(app.settings().sortOrder, 1);
  EXPECT_EQ(app.settings().dateFormat, 0);
}

TEST_F(GeneralSetupTest, FontsAreChosenInTheFontDialogAtTheScreensSizeAndTakenOnClosing) {
  const double factor = app.fontSizeFactor();
  // The factor is a divisor below.
  ASSERT_GT(factor, 0);
  GeneralSetupDialog& d = Open();
  LogFont chosen = LogFont::Make(-20, 700, "DejaVu Serif");
  seam.ExpectFont(chosen);
  d.Press(dlg::kTreeFont);
  // The dialog works in screen size and the settings in stored size. With a factor of 2, for
  // example, the stored -42 would open as -21, and a chosen -20 would be stored as -40.
  EXPECT_EQ(seam.LastInitialFont().height, std::lround(-42 / factor));
  EXPECT_EQ(seam.LastInitialFont().Face(), "ARIAL");
  // Cancelling the printout font's dialog keeps that font.
  seam.ExpectFont(std::nullopt);
  d.Press(dlg::kPrintoutFont);
  // The font chosen before is not in the settings either until the dialog closes.
  EXPECT_EQ(app.settings().treePrintFont, Settings().treePrintFont);
  Exit();
  EXPECT_TRUE(seam.AllStepsTaken());
  // The chosen font now becomes the expected one: just the height is converted, while face and
  // weight are stored as chosen.
  chosen.height = static_cast<int16_t>(std::lround(-20 * factor));
  EXPECT_EQ(app.settings().treePrintFont, chosen);
  EXPECT_EQ(app.settings().printoutFont, Settings().printoutFont);
}

TEST_F(GeneralSetupTest, HelpOpensTheGeneralSetupTopic) {
  GeneralSetupDialog& d = Open();
  d.Press(ctl::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kGeneralSetup);
  // Help leaves the dialog open, unlike Exit.
  EXPECT_FALSE(d.Ended());
}

}  // namespace
}  // namespace talvikko
