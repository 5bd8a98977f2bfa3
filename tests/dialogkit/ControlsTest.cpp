// The program's own dialog controls as a user meets them: clicks, keys, the focus, and what
// reaches the dialog.

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogkit/DialogBase.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/NoteField.h"
#include "dialogkit/PaintedText.h"
#include "dialogkit/RadioGroup.h"
#include "platform/Messages.h"

namespace talvikko {
namespace {

// The radio buttons' ids run from 201 to 204 without a gap, because the group is given only the
// first and the last and the tests count up from 201.
const DialogTemplate kControls = {
    "KITCONTROLS",
    "Controls",
    220,
    150,
    {
        {ControlKind::CheckBox, 120, "Male", kWsTabStop, 5, 5, 60, 10},
        {ControlKind::GroupBox, 200, "Statistic :", 0, 5, 20, 100, 60},
        {ControlKind::RadioButton, 201, "one", 0, 10, 25, 80, 10},
        {ControlKind::RadioButton, 202, "two", 0, 10, 37, 80, 10},
        {ControlKind::RadioButton, 203, "three", 0, 10, 49, 80, 10},
        {ControlKind::RadioButton, 204, "four", 0, 10, 61, 80, 10},
        {ControlKind::Edit, 300, "", kEsMultiline | kWsTabStop, 110, 5, 100, 40},
        {ControlKind::Static, 400, "", kSsLeft, 110, 50, 100, 12},
        {ControlKind::Edit, 401, "", kEsReadOnly, 110, 65, 100, 12},
        {ControlKind::DefButton, 1, "OK", kWsTabStop, 110, 120, 40, 14},
    }};

// A dialog with every kind of control attached, recording the commands it receives.
class ControlsDialog : public DialogBase {
 public:
  // The group is attached before the buttons because each of them is handed a pointer to it. The 5
  // given to the painted text is its capacity with the terminator, so it keeps four characters.
  ControlsDialog() : DialogBase(nullptr, kControls) {
    check = AttachAs<ImageCheckBox>(120);
    group = AttachAs<RadioGroup>(200, 201, 204);
    for (int id = 201; id <= 204; ++id) radios.push_back(AttachAs<ImageRadioButton>(id, group));
    note = AttachAs<NoteField>(300, 16000);
    name = AttachAs<PaintedStatic>(400, 5);
    display = AttachAs<PaintedEdit>(401);
  }

  ImageCheckBox* check;
  RadioGroup* group;
  std::vector<ImageRadioButton*> radios;
  NoteField* note;
  PaintedStatic* name;
  PaintedEdit* display;
  std::vector<std::pair<int, int>> commands;

 protected:
  // Notes the id and code first and then passes the command on, so the dialog still reacts as
  // usual.
  void OnCommand(int id, int code, uint32_t param) override {
    commands.emplace_back(id, code);
    DialogBase::OnCommand(id, code, param);
  }
};

TEST(ImageCheckBox, ClickFlipsItUnlessGrayedAndTellsTheDialogNothing) {
  struct Case {
    int before, after;
  };
  // State 2 is the grayed one and survives the click. A new dialog for each case keeps the list of
  // commands empty at the start.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
    ControlsDialog d;
    d.check->SetState(c.before);
    QTest::mouseClick(d.check, Qt::LeftButton);
    EXPECT_EQ(d.CheckState(120), c.after) << "from state " << c.before;
    EXPECT_TRUE(d.commands.empty());
  }
}

TEST(ImageCheckBox, SpaceActsOnReleaseAndOtherKeysGoToTheDialog) {
  ControlsDialog d;
  QTest::keyPress(d.check, Qt::Key_Space);
  // The press alone must not flip the box; the change comes with the release.
  EXPECT_EQ(d.check->GetState(), 0);
  QTest::keyRelease(d.check, Qt::Key_Space);
  EXPECT_EQ(d.check->GetState(), 1);

  QTest::keyPress(d.check, Qt::Key_Return);
  ASSERT_EQ(d.commands.size(), 1u);
  // Return is not kept by the check box: it arrives at the dialog as the OK command.
  EXPECT_EQ(d.commands[0], std::make_pair(kIdOk, 0));
}

TEST(ImageCheckBox, LosingTheFocusSendsItsOwnCommand) {
  ControlsDialog d;
  // Focus events are sent by hand, so the test needs no active window. Gaining the focus sends
  // nothing, losing it sends the box's own id with kKillFocus.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(d.check, &in);
  EXPECT_TRUE(d.commands.empty());
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(d.check, &out);
  ASSERT_EQ(d.commands.size(), 1u);
  EXPECT_EQ(d.commands[0], std::make_pair(120, notify::kKillFocus));
}

TEST(ImageCheckBox, DataTransferSetsAndReadsTheStateAsItIs) {
  ControlsDialog d;
  // Unlike a click, the transfer can set and leave every state, the grayed one included.
  for (int state : {2, 1, 0}) {
    d.SetCheckState(120, state);
    EXPECT_EQ(d.check->GetState(), state);
  }
  d.check->SetChecked();
  // SetChecked gives 1 and the flip brings it back to 0.
  d.check->FlipState();
  EXPECT_EQ(d.CheckState(120), 0);
}

TEST(RadioGroup, ChoosingTheThirdOfFourLeavesOnlyItOnAndReportsIt) {
  ControlsDialog d;
  // Puts the first button on, so that the click has one to turn off. This sends no command, which
  // is why only one is expected below.
  d.radios[0]->SetCheckState(1);
  QTest::mouseClick(d.radios[2], Qt::LeftButton);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.CheckState(201 + i), i == 2 ? 1 : 0) << "button " << 201 + i;
  ASSERT_EQ(d.commands.size(), 1u);
  // The command comes from the group, not the button: its id is 200 and the code is the id of the
  // chosen button.
  EXPECT_EQ(d.commands[0], std::make_pair(200, 203));
}

TEST(ImageRadioButton, AGrayedButtonIgnoresClicksAndTheCheckStateMessage) {
  ControlsDialog d;
  d.radios[1]->SetState(2);
  // Only commands caused by the click and by CheckRadioButton should count from here on.
  d.commands.clear();
  QTest::mouseClick(d.radios[1], Qt::LeftButton);
  d.CheckRadioButton(201, 204, 202);
  EXPECT_EQ(d.radios[1]->GetState(), 2);
  EXPECT_TRUE(d.commands.empty());
}

TEST(ImageRadioButton, WithoutAGroupOnlyItselfChanges) {
  ControlsDialog d;
  // The same id is attached again, this time without a group, so the button knows of no others.
  auto* lone = d.AttachAs<ImageRadioButton>(204);
  d.radios[0]->SetCheckState(1);
  QTest::mouseClick(lone, Qt::LeftButton);
  EXPECT_EQ(lone->GetState(), 1);
  // Both buttons are on now, since no group turned the first one off, and the dialog heard
  // nothing.
  EXPECT_EQ(d.CheckState(201), 1);
  EXPECT_TRUE(d.commands.empty());
}

TEST(NoteField, EnterBreaksTheLineAtTheCaretAndDoesNotEndTheDialog) {
  ControlsDialog d;
  d.Open();
  d.SetItemText(300, "ab");
  QTextCursor caret = d.note->textCursor();
  // Places the caret between "a" and "b", so the result shows where the breaks go in.
  caret.setPosition(1);
  d.note->setTextCursor(caret);
  QTest::keyPress(d.note, Qt::Key_Return);
  QTest::keyPress(d.note, Qt::Key_Enter, Qt::ShiftModifier);
  // Each of the two keys adds one break, Shift+Enter as well, and the dialog reads a break as
  // \r\n.
  EXPECT_EQ(d.ItemText(300), "a\r\n\r\nb");
  EXPECT_FALSE(d.Ended());
}

TEST(NoteField, GainingTheFocusPutsTheCaretAtTheStartWithNothingSelected) {
  ControlsDialog d;
  d.SetItemText(300, "first line\r\nsecond");
  // With everything selected, the focus has to both drop the selection and move the caret to pass.
  d.note->selectAll();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(d.note, &in);
  EXPECT_EQ(d.note->textCursor().position(), 0);
  EXPECT_FALSE(d.note->textCursor().hasSelection());
}

TEST(PaintedText, KeepsTextWithinItsCapacityAndShowsIt) {
  ControlsDialog d;
  d.SetItemText(400, "Johannes");
  // The capacity of 5 leaves four characters, and the accessible name follows the kept text, not
  // the one passed in.
  EXPECT_EQ(d.ItemText(400), "Joha");
  EXPECT_EQ(d.name->accessibleName(), "Joha");

  // Counts the pixels darker than gray level 100 and leaves out a margin of two pixels, so that a
  // frame is not taken for text.
  auto darkPixels = [](QWidget* w) {
    const QImage image = w->grab().toImage();
    int dark = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 2; x < image.width() - 2; ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  };
  // The empty control gives zero, so any dark pixel found after the text is set comes from the
  // text.
  EXPECT_EQ(darkPixels(d.display), 0);
  d.SetItemText(401, "1234 persons");
  EXPECT_GT(darkPixels(d.display), 0);
}

}  // namespace
}  // namespace talvikko
