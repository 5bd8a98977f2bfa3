// The statistics dialog headless: its start, the scope buttons following the statistic, OK
// opening statistics windows from the one kept statistic, and the inputs that do nothing.

#include "statistics/StatisticsDialog.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogkit/PersonPickers.h"
#include "printouts/PrintoutWindow.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/StatisticsIds.h"
#include "shell/Application.h"
#include "resources/ids/HelpIds.h"
#include "statistics/StatisticsWindow.h"
#include "tests/support/ChoosePerson.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

namespace id = ctl::stat_select;

// Gives each test a family of three in which only the child has a date, a birth in March 1950.
// Birth statistics therefore count one person and death statistics nobody. The dialog is declared
// last so that it is destroyed first, while the app and the family it works on still exist.
class StatisticsDialogTest : public ::testing::Test {
 protected:
  StatisticsDialogTest() {
    const int father = family.AddPerson("Father");
    child = family.AddPerson("Child");
    family.AddFamily(father, family.AddPerson("Mother", false), {child});
    family.P(child).Event(kBirth).SetDate("01 Mar 1950");
    app.settings().dateFormat = 1;
  }

  // Must come before Click, ChoosePerson and ScopeStates, which all use the dialog pointer that
  // this call fills.
  StatisticsDialog& OpenDialog() { return OpenShown(dialog, nullptr, app); }

  void Click(int control) { QTest::mouseClick(dialog->Item(control), Qt::LeftButton); }

  // The test:: prefix is needed because the member of the same name hides the free function.
  void ChoosePerson(int person) { test::ChoosePerson(dialog->ItemAs<PersonPickerCombo>(id::kPerson), family.P(person)); }

  // Lists all persons, ancestors and descendants in that order; 1 is checked, 0 unchecked and 2
  // grayed.
  std::vector<int> ScopeStates() const {
    return {dialog->CheckState(id::kAllPersons), dialog->CheckState(id::kAncestorsOf),
            dialog->CheckState(id::kDescendantsOf)};
  }

  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
  int child = 0;
  std::unique_ptr<StatisticsDialog> dialog;
};

TEST_F(StatisticsDialogTest, StartsWithChildrenPerMarriageOnTheScreenAndTheScopeGrayed) {
  StatisticsDialog& d = OpenDialog();
  EXPECT_EQ(d.windowTitle(), "Setup of statistics");
  EXPECT_EQ(d.CheckState(id::kChildrenPerMarriage), 1);
  EXPECT_EQ(d.CheckState(id::kScreen), 1);
  EXPECT_EQ(d.CheckState(id::kPrinter), 0);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{2, 2, 2}));
  Click(id::kAncestorsOf);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{2, 2, 2})) << "a grayed button ignores clicks";
  EXPECT_EQ(d.Item(id::kPerson)->accessibleName(), "Person :");
}

TEST_F(StatisticsDialogTest, APersonStatisticEnablesTheScopeFromAllPersonsAgain) {
  OpenDialog();
  Click(id::kAgeAtDeath);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{1, 0, 0}));
  Click(id::kDescendantsOf);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{0, 0, 1}));
  // Moving to another statistic of persons resets the scope to all persons; the choice of
  // descendants isn't carried over.
  Click(id::kMonthOfBirth);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{1, 0, 0}));
  // Marriages are counted here, not persons, so the scope is grayed again.
  Click(id::kChildrenPerMarriage);
  EXPECT_EQ(ScopeStates(), (std::vector<int>{2, 2, 2}));
}

TEST_F(StatisticsDialogTest, OkOpensAWindowForEachStatisticAndOlderWindowsPaintTheNewFigures) {
  StatisticsDialog& d = OpenDialog();
  d.Press(id::kOk);
  Settle();
  ASSERT_EQ(d.Windows().size(), 1u);
  StatisticsWindow* first = d.Windows()[0];
  EXPECT_EQ(first->windowTitle(), "Children pr. marriage");
  EXPECT_EQ(d.results().total, 1u);
  // The figures are percentages: one marriage out of one gives 100. One child belongs to index 2,
  // not 1.
  EXPECT_EQ(d.results().counts[2], 100);  // one marriage with one child
  EXPECT_FALSE(d.Ended());

  Click(id::kMonthOfBirth);
  Click(id::kAncestorsOf);
  ChoosePerson(child);
  d.Press(id::kOk);
  Settle();
  ASSERT_EQ(d.Windows().size(), 2u);
  EXPECT_EQ(d.Windows()[1]->windowTitle(), "Month of birth for ancestors of Child");
  EXPECT_EQ(first->windowTitle(), "Children pr. marriage");
  // The parents have no birth dates, so a total of 1 means that the ancestors of a person include
  // that person. The 100 at index 3 is the child's own birth in March.
  EXPECT_EQ(d.results().total, 1u);
  EXPECT_EQ(d.results().counts[3], 100);
  // No steps were queued and nothing was logged, so neither OK showed a message.
  EXPECT_TRUE(seam.Log().empty());

  d.Press(id::kExit);
  Settle();
  EXPECT_TRUE(d.Ended());
  EXPECT_TRUE(d.Windows().empty()) << "the windows close with the dialog";
}

TEST_F(StatisticsDialogTest, AScopeOfAPersonWithoutAPersonDoesNothing) {
  StatisticsDialog& d = OpenDialog();
  Click(id::kAgeAtDeath);
  Click(id::kAncestorsOf);
  d.Press(id::kOk);
  Settle();
  EXPECT_TRUE(d.Windows().empty());
  EXPECT_TRUE(seam.Log().empty());
  // The empty title shows that OK stopped before it filled the results.
  EXPECT_EQ(d.results().title, "");
}

TEST_F(StatisticsDialogTest, AnEmptyStatisticSaysSoOnceForItsWindow) {
  StatisticsDialog& d = OpenDialog();
  Click(id::kMonthOfDeath);  // nobody has a death date
  // Queued before OK, because the message appears while the new window is being opened or first
  // painted.
  seam.ExpectMessage("No data fullfills the criteria");
  d.Press(id::kOk);
  Settle();
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.Beeps(), 1);
  // A window opens even though there is nothing to chart.
  ASSERT_EQ(d.Windows().size(), 1u);
  StatisticsWindow* w = d.Windows()[0];
  EXPECT_EQ(w->windowTitle(), "Month of death for all persons");
  // Resizing and repainting make the window paint again, which would repeat the message if it were
  // tied to painting alone.
  w->resize(400, 300);
  w->Client()->repaint();
  Settle();
  EXPECT_EQ(seam.Log().size(), 1u) << "repainting shows no further message";
}

TEST_F(StatisticsDialogTest, ThePrinterShowsTheChartInOnePrintoutWindowThatClosesWithTheDialog) {
  StatisticsDialog& d = OpenDialog();
  Click(id::kPrinter);
  EXPECT_EQ(d.CheckState(id::kScreen), 0);
  d.Press(id::kOk);
  Settle();
  EXPECT_TRUE(d.Windows().empty());
  // A QPointer turns null when its window is deleted, so it can still be checked after the dialog
  // has closed; a plain pointer would dangle.
  QPointer<PrintoutWindow> printout = d.printoutWindow();
  ASSERT_FALSE(printout.isNull());
  EXPECT_EQ(printout->windowTitle(), "Children pr. marriage");
  EXPECT_EQ(printout->parentWidget(), &d);
  EXPECT_FALSE(printout->MenuAction(menu_id::list_window::kWriteToFile)->isEnabled());
  EXPECT_EQ(app.printouts().context.printoutType, printout_type::kStatistics);
  // The printout refers to the dialog's own results instead of a copy, so the dialog has to
  // outlive the printout. Having the dialog as parent widget fits this.
  EXPECT_EQ(app.printouts().context.statistics, &d.results());

  // While it is open, the next OK to the printer counts but opens nothing more.
  Click(id::kMonthOfBirth);
  d.Press(id::kOk);
  Settle();
  // The window is the same one as before, while the results already carry the new title.
  EXPECT_EQ(d.printoutWindow(), printout.data());
  EXPECT_EQ(d.results().title, "Month of birth for all persons");
  EXPECT_TRUE(seam.Log().empty());

  d.Press(id::kExit);
  Settle();
  EXPECT_TRUE(printout.isNull());
  // The flag has to be cleared with the window, since a set flag keeps the printer choice from
  // opening another one.
  EXPECT_FALSE(app.printouts().windowOpen);
}

TEST_F(StatisticsDialogTest, AnEmptyChartForThePrinterSaysSoOnceAsItsWindowOpens) {
  StatisticsDialog& d = OpenDialog();
  Click(id::kMonthOfDeath);
  Click(id::kPrinter);
  seam.ExpectMessage("No data fullfills the criteria");
  d.Press(id::kOk);
  Settle();
  ASSERT_NE(d.printoutWindow(), nullptr);
  // As on the screen, painting again must not add a second message to the log.
  d.printoutWindow()->resize(500, 400);
  d.printoutWindow()->Client()->repaint();
  Settle();
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.Log().size(), 1u);
}

TEST_F(StatisticsDialogTest, AnotherPrintoutWindowKeepsThePrinterFromOpeningOne) {
  // The other printout is only pretended: its type and the open flag are set, but there is no
  // window behind them.
  app.printouts().context.printoutType = printout_type::kPersonList;
  app.printouts().windowOpen = true;
  StatisticsDialog& d = OpenDialog();
  Click(id::kPrinter);
  d.Press(id::kOk);
  Settle();
  EXPECT_EQ(d.printoutWindow(), nullptr);
  EXPECT_EQ(app.printouts().context.printoutType, printout_type::kPersonList) << "the open printout is left as it is";
  EXPECT_TRUE(seam.Log().empty());
  // No window exists that would clear the flag on closing, so the test does it.
  app.printouts().windowOpen = false;
}

TEST_F(StatisticsDialogTest, PrintingTheChartWritesAPdfOfOnePage) {
  // With a system printer as default, the command would print there and leave no file to check.
  if (!app.printer().PrintsToPdf()) GTEST_SKIP() << "a system printer is the default";
  TempFolder dir;
  // The PDF is written under a name without a folder, so the working folder decides where it
  // lands.
  ScopedWorkingFolder inside(dir.path());
  StatisticsDialog& d = OpenDialog();
  Click(id::kPrinter);
  d.Press(id::kOk);
  Settle();
  ASSERT_NE(d.printoutWindow(), nullptr);
  d.printoutWindow()->SendCommand(menu_id::list_window::kPrint);
  EXPECT_TRUE(dir.Exists("Statistik-print.pdf"));
  EXPECT_EQ(PdfPageCount(dir.ReadText("Statistik-print.pdf")), 1);
}

TEST_F(StatisticsDialogTest, HelpOpensItsTopicAndTheCloseBoxClosesTheWindowsToo) {
  StatisticsDialog& d = OpenDialog();
  d.Press(ctl::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kStatistics);
  d.Press(id::kOk);
  Settle();
  ASSERT_EQ(d.Windows().size(), 1u);
  // The close box must do what Exit does: end the dialog and take its statistics windows along.
  d.close();
  Settle();
  EXPECT_TRUE(d.Ended());
  EXPECT_TRUE(d.Windows().empty());
}

}  // namespace
}  // namespace talvikko::test
