// The tree setup dialog headless: what it shows at the start, how OK stores the data flags
// and opens tree windows, and the inputs that make OK do nothing.

#include "trees/TreeSetupDialog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ChoosePerson.h"
#include "tests/support/FamilyBuilder.h"
#include "dialogkit/PersonPickers.h"
#include "shell/Application.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TreesIds.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/ShownDialog.h"
#include "trees/TreePrintWindow.h"
#include "trees/TreeWindow.h"

namespace talvikko::test {
namespace {

namespace ts = ctl::tree_setup;
using ts::kProband, ts::kScreen, ts::kPrinter, ts::kExit, ts::kGenerations;
constexpr int kOk = ts::kOkButton;
constexpr int kSpouseBox = ts::kSpouse;

// Leaves out windows that are closed but not yet deleted, as those are no longer visible. The
// result is a list of its own, so a caller may close windows while going through it. Qt promises
// no order for top-level widgets, so callers must not rely on one.
template <class W>
std::vector<W*> Visible() {
  std::vector<W*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<W*>(w); window && window->isVisible()) windows.push_back(window);
  }
  return windows;
}

std::vector<TreeWindow*> TreeWindows() { return Visible<TreeWindow>(); }
std::vector<TreePrintWindow*> TreePrintWindows() { return Visible<TreePrintWindow>(); }

// Opens the setup dialog for one kind of tree, works its controls as a user would and presses OK,
// then looks at the stored flags and at the tree windows now visible. The helpers act on the
// dialog member, which is null until OpenDialog has been called. Tree windows opened by OK are not
// owned by the tests, so the fixture finds them among the application's top-level widgets and
// closes them.
class TreeSetupTest : public ::testing::Test {
 protected:
  // No event loop runs between tests, so deletions put off by closing are carried out here by
  // hand. This happens in the destructor's body, while the App and its database still exist, as
  // the members are destroyed only afterwards.
  ~TreeSetupTest() override {
    for (TreeWindow* w : TreeWindows()) w->close();
    for (TreePrintWindow* w : TreePrintWindows()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TreeSetupDialog& OpenDialog(TreeKind kind) { return OpenShown(dialog, nullptr, app, kind); }

  // Chooses the person's line in the proband picker.
  void ChooseProband(int person) { ChoosePerson(dialog->ItemAs<PersonPickerCombo>(kProband), family.P(person)); }

  // The dialog's data boxes from the birth date to the spouses, as flags 2-16.
  std::vector<int> BoxStates() const {
    // Relies on the ids from the birth date to the spouses being consecutive. State i belongs to
    // id kBirthDate + i and to flag i + 1 in the settings, because flag 0 is the name, which has
    // no box: the spouses are state 14 and flag 15.
    std::vector<int> states;
    for (int id = ts::kBirthDate; id <= ts::kSpouse; ++id) states.push_back(dialog->CheckState(id));
    return states;
  }

  // The dialog comes last and so is destroyed first, before the App it was opened on.
  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
  std::unique_ptr<TreeSetupDialog> dialog;
};

// Only the descendant tree offers the spouses. PrintTo makes a failing case show its caption
// instead of raw bytes.
struct KindCase {
  TreeKind kind;
  const char* caption;
  bool spouseShown;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.caption; }
};

// TreeSetupTest already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class TreeSetupKindTest : public TreeSetupTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TreeSetupKindTest, StartsWithTheStoredFlagsNinetyNineGenerationsAndTheScreen) {
  // The label is changed before the dialog opens, so the box has to take its text from the
  // settings and not from a fixed default.
  app.settings().SetFreeFieldLabel(2, "Religion");
  TreeSetupDialog& d = OpenDialog(GetParam().kind);
  EXPECT_EQ(d.windowTitle(), GetParam().caption);
  // The installation values: birth date and death date only.
  std::vector<int> expected(15, 0);
  // The differences turn control ids into positions in the list; the birth date comes out as 0.
  expected[ts::kBirthDate - ts::kBirthDate] = expected[ts::kDeathDate - ts::kBirthDate] = 1;
  EXPECT_EQ(BoxStates(), expected);
  EXPECT_EQ(d.ItemText(kGenerations), "99");
  EXPECT_EQ(d.CheckState(kScreen), 1);
  EXPECT_EQ(d.CheckState(kPrinter), 0);
  EXPECT_EQ(d.ItemText(ts::kFreeField1), app.settings().FreeFieldLabel(1));
  EXPECT_EQ(d.ItemText(ts::kFreeField2), "Religion");
  EXPECT_EQ(d.Item(kSpouseBox)->isVisible(), GetParam().spouseShown);
  EXPECT_EQ(d.Item(ts::kBirthDate)->accessibleName(), "Birth date");
  EXPECT_EQ(d.Item(ts::kBurialPlace)->accessibleName(), "Burial place");
  EXPECT_EQ(d.Item(ts::kOccupation)->accessibleName(), "Occupation");
  EXPECT_EQ(d.Item(ts::kFreeField2)->accessibleName(), "Religion");
  EXPECT_EQ(d.Item(kProband)->accessibleName(), "Proband");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreeSetupKindTest,
                         ::testing::Values(KindCase{TreeKind::Ancestor, "Setup of ancestor tree", false},
                                           KindCase{TreeKind::Descendant, "Setup of descendant tree", true},
                                           KindCase{TreeKind::Combination, "Setup of combination tree", false}));

TEST_F(TreeSetupTest, OkWithoutAProbandStoresTheFlagsAndOpensNothing) {
  family.AddPerson("Pa");
  TreeSetupDialog& d = OpenDialog(TreeKind::Combination);
  // A click flips a box: the birth date was on and goes off, while the birth place and the
  // occupation go on. The death date is not touched and stays on.
  for (int id : {ts::kBirthDate, ts::kBirthPlace, ts::kOccupation}) QTest::mouseClick(d.Item(id), Qt::LeftButton);
  d.Press(kOk);
  EXPECT_TRUE(TreeWindows().empty());
  EXPECT_FALSE(d.Ended());

  const TreeItemFlags& stored = app.settings().TreeItems(3);
  EXPECT_TRUE(stored[0]);  // the name, which the dialog never changes
  EXPECT_FALSE(stored[1]);
  EXPECT_TRUE(stored[2]);
  EXPECT_TRUE(stored[5]);
  EXPECT_TRUE(stored[10]);
  // A newly made Settings holds the installation values, so this compares the descendant flags
  // with their untouched state.
  EXPECT_EQ(app.settings().TreeItems(2), Settings().TreeItems(2)) << "other kinds keep theirs";

  // Kept as a copy, because opening the dialog again puts other boxes behind BoxStates.
  const std::vector<int> shown = BoxStates();
  OpenDialog(TreeKind::Combination);
  EXPECT_EQ(BoxStates(), shown);
  // Makes sure a clicked box is really on, as two equal lists alone would not show that the clicks
  // had an effect.
  EXPECT_EQ(BoxStates()[ts::kBirthPlace - ts::kBirthDate], 1);
}

TEST_F(TreeSetupTest, TheHiddenSpouseBoxWritesTheStoredFlagBack) {
  // The ancestor dialog hides this box but still loads it from the flag. If it did not, OK would
  // write an empty box back and clear a flag the user cannot see.
  app.settings().TreeItems(1)[15] = true;
  TreeSetupDialog& d = OpenDialog(TreeKind::Ancestor);
  EXPECT_EQ(d.CheckState(kSpouseBox), 1);
  d.Press(kOk);
  EXPECT_TRUE(app.settings().TreeItems(1)[15]);
}

TEST_F(TreeSetupTest, LettersInTheGenerationsFieldMakeOkDoNothing) {
  const int proband = family.AddPerson("Pa");
  TreeSetupDialog& d = OpenDialog(TreeKind::Descendant);
  ChooseProband(proband);
  // Makes the boxes differ from the stored flags, so unchanged settings after OK prove that
  // nothing was written. A missing proband is treated differently: there the flags are still
  // stored.
  QTest::mouseClick(d.Item(ts::kMaidenName), Qt::LeftButton);
  const TreeItemFlags before = app.settings().TreeItems(2);
  d.SetItemText(kGenerations, "9x");
  d.Press(kOk);
  EXPECT_TRUE(TreeWindows().empty());
  EXPECT_EQ(app.settings().TreeItems(2), before);
  // The refusal is silent: no message, no beep, and the dialog stays open for a correction.
  EXPECT_TRUE(seam.Log().empty());
  EXPECT_EQ(seam.Beeps(), 0);
  EXPECT_FALSE(d.Ended());
}

TEST_F(TreeSetupTest, EveryOkWithAProbandOpensATreeWindowAndTheDialogStaysOpen) {
  const int first = family.AddPerson("Pa");
  const int second = family.AddPerson("Anna", false);
  family.AddFamily(first, second, {});
  TreeSetupDialog& d = OpenDialog(TreeKind::Descendant);
  ChooseProband(first);
  d.Press(kOk);
  ASSERT_EQ(TreeWindows().size(), 1u);
  TreeWindow& tree = *TreeWindows().front();
  EXPECT_EQ(tree.windowTitle(), "Descendanttree");
  EXPECT_EQ(tree.root().person, first);
  // Compares addresses, not values: the window uses the flag set of the settings itself, so the
  // settings must outlive it.
  EXPECT_EQ(&tree.layout().flags, &app.settings().TreeItems(2));
  EXPECT_FALSE(d.Ended());

  ChooseProband(second);
  // Blanks around the number are accepted, and so is zero: this OK still opens a second window.
  d.SetItemText(kGenerations, " 0 ");
  d.Press(kOk);
  std::vector<int> probands;
  for (TreeWindow* w : TreeWindows()) probands.push_back(w->root().person);
  // The windows come in no fixed order, so the numbers are sorted. The expected list then needs
  // the first person added to have the lower number.
  std::sort(probands.begin(), probands.end());
  EXPECT_EQ(probands, (std::vector<int>{first, second}));
}

TEST_F(TreeSetupTest, ADoubleClickOnTheProbandOpensTheTreeAsOkDoes) {
  const int proband = family.AddPerson("Pa");
  TreeSetupDialog& d = OpenDialog(TreeKind::Ancestor);
  ChooseProband(proband);
  // The event goes straight to the line edit, since QTest delivers it to exactly the widget it is
  // given and the combo box itself is not the one under the mouse.
  QTest::mouseDClick(d.ItemAs<PersonPickerCombo>(kProband)->lineEdit(), Qt::LeftButton);
  ASSERT_EQ(TreeWindows().size(), 1u);
  EXPECT_EQ(TreeWindows().front()->windowTitle(), "Ancestortree");
}

TEST_F(TreeSetupTest, ThePrinterDestinationOpensATreePrintWindowWithTheGenerationsCountingTheProband) {
  const int proband = family.AddPerson("Pa");
  // The father gives the tree a second generation, so a level count of 1 shows that the limit was
  // applied and not that the tree ended there.
  family.AddFamily(family.AddPerson("Father"), 0, {proband});
  TreeSetupDialog& d = OpenDialog(TreeKind::Ancestor);
  ChooseProband(proband);
  QTest::mouseClick(d.Item(kPrinter), Qt::LeftButton);
  EXPECT_EQ(d.CheckState(kScreen), 0);
  d.SetItemText(kGenerations, "1");
  d.Press(kOk);
  EXPECT_TRUE(TreeWindows().empty());
  ASSERT_EQ(TreePrintWindows().size(), 1u);
  const TreePrintWindow& print = *TreePrintWindows().front();
  EXPECT_EQ(print.windowTitle(), "Ancestortree");
  EXPECT_EQ(print.root().person, proband);
  // One generation on paper is the proband alone; the screen shows one beyond.
  EXPECT_EQ(print.layout().levelCount, 1);
  EXPECT_EQ(&print.layout().flags, &app.settings().TreeItems(1));
  EXPECT_FALSE(d.Ended());
}

TEST_F(TreeSetupTest, TheDestinationsAreRadioButtonsThatTellWhichIsChosen) {
  TreeSetupDialog& d = OpenDialog(TreeKind::Descendant);
  QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(d.Item(kScreen));
  QAccessibleInterface* printer = QAccessible::queryAccessibleInterface(d.Item(kPrinter));
  ASSERT_EQ(screen->role(), QAccessible::RadioButton);
  ASSERT_EQ(printer->role(), QAccessible::RadioButton);
  EXPECT_EQ(screen->text(QAccessible::Name), "screen");
  EXPECT_TRUE(screen->state().checked);
  EXPECT_FALSE(printer->state().checked);
  // Presses the button through the accessibility interface, as a screen reader does, without a
  // mouse event. state() is asked again afterwards because it returns a snapshot.
  printer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(printer->state().checked);
  EXPECT_FALSE(screen->state().checked);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.Item(kSpouseBox))->role(), QAccessible::CheckBox);
}

TEST_F(TreeSetupTest, ExitEndsTheDialogAndHelpOpensItsTopic) {
  TreeSetupDialog& d = OpenDialog(TreeKind::Ancestor);
  // Help is tried before Exit because it must leave the dialog open, while Exit ends it.
  d.Press(ctl::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kTreeSetup);
  EXPECT_FALSE(d.Ended());
  d.Press(kExit);
  EXPECT_TRUE(d.Ended());
}

}  // namespace
}  // namespace talvikko::test
