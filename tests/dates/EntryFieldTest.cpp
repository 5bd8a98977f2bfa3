// The entry field headless: the checked reading of a date field with the date error dialog,
// the function-key texts and Tab through the tab stops.

#include "dates/EntryField.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

#include <ostream>

#include "resources/ids/DatesIds.h"
#include "tests/support/ScriptedSeam.h"

namespace talvikko {
namespace {

using testing::ScriptedSeam;

constexpr int kDateField = 100;
constexpr int kPlaceField = 110;
constexpr int kNotesField = 140;
// The date error dialog's controls.
constexpr int kDateEdit = ctl::dateerror::kDate;
constexpr int kAccept = ctl::dateerror::kAccept;
constexpr int kFixedOk = ctl::dateerror::kFixedOk;
constexpr int kHelp = ctl::kHelp;

// The order of the items is the order in which Tab visits them. Between the place field and OK
// stand a disabled field, a button and a field without tab stop, which Tab has to pass over. The
// template is a local static, so the reference handed out stays valid for every dialog built from
// it.
const DialogTemplate& FieldsDialog() {
  using K = ControlKind;
  static const DialogTemplate t{
      "FIELDS",
      "Fields",
      200,
      100,
      {
          {K::Edit, kDateField, "", kWsTabStop | kWsBorder, 10, 10, 80, 12},
          {K::Static, ctl::frame::kSunken, "Place of birth", kSsLeft, 10, 28, 60, 10},
          {K::Edit, kPlaceField, "", kWsTabStop | kWsBorder, 80, 28, 80, 12},
          {K::Edit, 120, "", kWsTabStop | kWsBorder | kWsDisabled, 10, 46, 80, 12},
          {K::Button, 130, "&Untabbed", 0, 10, 70, 40, 16},
          {K::Edit, kNotesField, "", kWsBorder, 100, 46, 80, 12},
          {K::DefButton, ctl::kOk, "&OK", kWsTabStop, 100, 70, 40, 16},
      }};
  return t;
}

class EntryFieldTest : public ::testing::Test {
 protected:
  // The sizes given to the fields count one place for a terminator: 31 lets the place field hold
  // 30 characters. Only the date field has its date check turned on, so the same text can be read
  // with and without it.
  EntryFieldTest() : dialog(nullptr, FieldsDialog()) {
    state.dateRules = MakeDateRules(2024);
    state.settings.dateFormat = 1;
    date = dialog.AttachAs<EntryField>(kDateField, state, 16);
    date->checksDate = true;
    place = dialog.AttachAs<EntryField>(kPlaceField, state, 31);
  }

  // Delivers the key directly to the control and returns when it has been handled, so the target
  // needs neither the focus nor an active window.
  void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
  }

  // The dialog is declared after the state its fields refer to, and is therefore destroyed before
  // it.
  ScriptedSeam seam;
  AppState state;
  Dialog dialog;
  EntryField* date = nullptr;
  EntryField* place = nullptr;
};

TEST_F(EntryFieldTest, ADateThatFitsIsHandedBackNormalized) {
  date->setText("22 mar 1955");
  // Set by hand so that the check further down can show that reading leaves the mark alone.
  date->setModified(true);
  EXPECT_EQ(date->ReadText(16), "22 Mar 1955");
  // Reading changes nothing: the form that stores the text marks the data changed.
  EXPECT_FALSE(state.db.dataChanged);
  EXPECT_TRUE(date->IsModified());
  EXPECT_EQ(date->Text(), "22 mar 1955");  // the field shows what was typed
  // A size of 5 leaves room for four characters. The capital M shows that the text is normalized
  // first and cut afterwards.
  EXPECT_EQ(date->ReadText(5), "22 M");   // cut to the reader's buffer
  EXPECT_TRUE(seam.Log().empty());
}

TEST_F(EntryFieldTest, AFieldWithoutDateCheckIsReadAsIs) {
  place->setText("22 mar 1955");
  EXPECT_EQ(place->ReadText(31), "22 mar 1955");
  // Here too the size includes the terminator, so 3 gives two characters.
  EXPECT_EQ(place->ReadText(3), "22");
  EXPECT_FALSE(state.db.dataChanged);
}

// What is typed into the date field, what the user then does in the error dialog, and the text
// ReadText returns in the end.
struct ErrorCase {
  const char* name;
  const char* typed;
  std::function<void(Dialog&)> user;
  const char* handedBack;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class DateErrorFlows : public EntryFieldTest, public ::testing::WithParamInterface<ErrorCase> {};

// The scripted steps run while ReadText is still waiting for its answer, so the dialog must be
// announced before the read. The correction goes to the reader only: afterwards the field still
// shows what was typed and the data is not marked as changed.
TEST_P(DateErrorFlows, TheDialogDecidesWhatTheReaderGets) {
  const ErrorCase& c = GetParam();
  date->setText(c.typed);
  seam.ExpectDialog("DATEERROR", [&](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Error in date-format");
    EXPECT_EQ(d.ItemText(kDateEdit), c.typed);
    // Checked before the user's steps, so the one beep belongs to the opening of the dialog.
    EXPECT_EQ(seam.Beeps(), 1);
    c.user(d);
  });
  EXPECT_EQ(date->ReadText(16), c.handedBack);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_FALSE(state.db.dataChanged);
  EXPECT_EQ(date->Text(), c.typed);
}

// Accept and Cancel both give back the last text tried with Fixed OK, or the typed text if none
// was tried. A text merely entered in the dialog's field counts for nothing until Fixed OK takes
// it.
INSTANTIATE_TEST_SUITE_P(
    EntryField, DateErrorFlows,
    ::testing::Values(
        ErrorCase{"AcceptKeepsTheTypedText", "22 Mxr 1955", [](Dialog& d) { d.Press(kAccept); }, "22 Mxr 1955"},
        ErrorCase{"FixedOkWithAGoodTextGivesItsNormalForm", "22 Mxr 1955",
                  [](Dialog& d) {
                    d.SetItemText(kDateEdit, "22 mar 1955");
                    d.Press(kFixedOk);
                  },
                  "22 Mar 1955"},
        ErrorCase{"FixedOkChecksTheFirstNineteenCharacters", "22 Mxr 1955",
                  [](Dialog& d) {
                    // The twentieth character would make the year 9555.
                    d.SetItemText(kDateEdit, "Abt 000022 Mar 19555");
                    // The first 19 characters are "Abt 000022 Mar 1955". They make a valid date,
                    // and its normal form drops the leading zeros of the day.
                    d.Press(kFixedOk);
                    EXPECT_TRUE(d.Ended());
                  },
                  "Abt 22 Mar 1955"},
        ErrorCase{"FixedOkWithABadTextStaysOpenSilently", "22 Mxr 1955",
                  [](Dialog& d) {
                    d.SetItemText(kDateEdit, "31 Xyz 1955");
                    d.Press(kFixedOk);
                    EXPECT_FALSE(d.Ended());
                    d.Press(kHelp);
                    EXPECT_FALSE(d.Ended());
                    d.SetItemText(kDateEdit, "typed but not submitted");
                    // The field now shows another text, but the one tried before is "31 Xyz 1955",
                    // and that is what Accept returns.
                    d.Press(kAccept);
                  },
                  "31 Xyz 1955"},
        ErrorCase{"CancelGivesTheLastTextTried", "22 Mxr 1955",
                  [](Dialog& d) {
                    d.SetItemText(kDateEdit, "Abt 2099");
                    // The text does not fit, so the dialog is still open for the Cancel that
                    // follows, and the attempt is remembered.
                    d.Press(kFixedOk);
                    d.SendCommand(kIdCancel);
                  },
                  "Abt 2099"},
        ErrorCase{"EnterIsFixedOk", "1 Mxr 1955",
                  [](Dialog& d) {
                    d.SetItemText(kDateEdit, "1955");
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(&d, &enter);
                  },
                  "1955"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(EntryFieldTest, FunctionKeysPutInAndStoreTexts) {
  // The slot is the key's number minus one: F3 uses slot 2 and F8 slot 7.
  state.functionKeyTexts[2] = "Copenhagen";
  Key(place, Qt::Key_F3);
  EXPECT_EQ(place->Text(), "Copenhagen");
  // The text put in is an edit of the field, which the form's commit stores.
  EXPECT_TRUE(place->IsModified());
  EXPECT_FALSE(state.db.dataChanged);

  // Ctrl stores the field's text as a reader gets it: a date field's in its normal form.
  date->setText("22 mar 1955");
  Key(date, Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(state.functionKeyTexts[7], "22 Mar 1955");
  EXPECT_EQ(date->Text(), "22 mar 1955");
  // The stored text replaces all of "Copenhagen"; it is not added at the caret.
  Key(place, Qt::Key_F8);
  EXPECT_EQ(place->Text(), "22 Mar 1955");

  // F9 is no function-key text.
  state.functionKeyTexts[8] = "not offered";
  // The slot is filled so that the test would notice if F9 put in its text.
  Key(place, Qt::Key_F9);
  EXPECT_EQ(place->Text(), "22 Mar 1955");
}

TEST_F(EntryFieldTest, FunctionKeyTextsAreCutToFieldAndSlot) {
  // Of the 40 characters, 30 fit a field of size 31.
  state.functionKeyTexts[0] = std::string(40, 'a');
  Key(place, Qt::Key_F1);
  EXPECT_EQ(place->Text(), std::string(30, 'a'));
  auto* notes = dialog.AttachAs<EntryField>(kNotesField, state, 200);
  // The field has room for all 120 characters, so the cut to 98 comes from the slot and not from
  // the field.
  notes->setText(QString(120, QChar('b')));
  Key(notes, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(state.functionKeyTexts[1], std::string(98, 'b'));
}

TEST_F(EntryFieldTest, TabMovesThroughTheTabStopsOfTheDialog) {
  dialog.show();
  date->setFocus();
  Key(date, Qt::Key_Tab);
  // QWidget::focusWidget names the child that has the focus within its window, so the check does
  // not depend on the window being active.
  EXPECT_EQ(dialog.focusWidget(), place);
  // Past the grayed field and the button without tab stop, to OK.
  Key(place, Qt::Key_Tab);
  EXPECT_EQ(dialog.focusWidget(), dialog.Item(ctl::kOk));
  // Shift+Tab goes back from the field that has the focus.
  place->setFocus();
  // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the event is built that way.
  Key(place, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(dialog.focusWidget(), date);
  // Backwards from the first stop wraps round to the last.
  Key(date, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(dialog.focusWidget(), dialog.Item(ctl::kOk));
  // None of the Tab keys left a character in the field.
  EXPECT_EQ(date->Text(), "");
}

}  // namespace
}  // namespace talvikko
