#include "platform/Dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/Controls.h"
#include "tests/support/ScriptedSeam.h"

namespace talvikko {
namespace {

using testing::ScriptedSeam;

const DialogTemplate kForm = {
    "TESTFORM",
    "Form",
    200,
    100,
    {
        {ControlKind::Static, -1, "Name :", kSsLeft, 5, 10, 30, 10},
        {ControlKind::Edit, 100, "", kWsTabStop, 40, 8, 100, 12},
        {ControlKind::Static, -1, "Notes", kSsLeft, 5, 30, 60, 10},
        {ControlKind::Edit, 101, "", kEsMultiline | kWsTabStop, 5, 42, 150, 30},
        {ControlKind::RadioButton, 120, "one", 0, 160, 10, 30, 10},
        {ControlKind::RadioButton, 121, "two", 0, 160, 22, 30, 10},
        {ControlKind::RadioButton, 122, "three", 0, 160, 34, 30, 10},
        {ControlKind::Button, 200, "&Go", kWsTabStop, 10, 80, 40, 14},
        {ControlKind::DefButton, 201, "&Done", kWsTabStop, 60, 80, 40, 14},
        {ControlKind::Button, 202, "Gray", kWsDisabled, 110, 80, 40, 14},
        {ControlKind::ComboBox, 130, "", kCbsDropDown | kWsTabStop, 160, 50, 35, 60},
    }};

// Records the commands a dialog receives.
class FormDialog : public Dialog {
 public:
  FormDialog() : Dialog(nullptr, kForm) {}
  std::vector<std::pair<int, int>> commands;

 protected:
  void OnCommand(int id, int code, uint32_t param) override {
    commands.emplace_back(id, code);
    if (id == 201) EndDialog(201);
    Dialog::OnCommand(id, code, param);
  }
};

TEST(Dialog, SaveQuestionRunsThroughTheSeamAndAnswersWithTheButtonId) {
  for (int button : {1, 2}) {
    ScriptedSeam seam;
    seam.ExpectDialogPress("SAVEQUESTION", button);
    Dialog d(nullptr, "savequestion");  // resource names ignore case
    EXPECT_EQ(d.windowTitle(), "Data has been changed !");
    EXPECT_EQ(d.Execute(), button);
  }
}

TEST(Dialog, EnterSendsTheDefaultButtonAndEscapeAndTheCloseBoxSendCancel) {
  FormDialog d;
  d.Open();
  d.show();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&d, &enter);
  ASSERT_TRUE(d.Ended());
  EXPECT_EQ(d.Result(), 201);

  FormDialog e;
  e.Open();
  e.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&e, &escape);
  EXPECT_EQ(e.Result(), kIdCancel);

  FormDialog f;
  f.Open();
  f.show();
  f.close();
  EXPECT_TRUE(f.Ended());
  EXPECT_EQ(f.Result(), kIdCancel);
}

// A modeless dialog ends as a modal one does, and its window then closes and frees itself;
// the close box is Cancel, sent once, and a dialog that does not end on it stays open.
TEST(Dialog, AModelessDialogClosesWhenItEndsAndItsCloseBoxIsCancel) {
  class Modeless : public Dialog {
   public:
    Modeless(std::vector<int>& commands, bool keepsOpen)
        : Dialog(nullptr, kForm), commands_(commands), keepsOpen_(keepsOpen) {
      setAttribute(Qt::WA_DeleteOnClose);
    }

   protected:
    void OnCommand(int id, int, uint32_t) override {
      commands_.push_back(id);
      if (id == 201 || (id == kIdCancel && !keepsOpen_)) EndDialog(id);
    }

   private:
    std::vector<int>& commands_;
    bool keepsOpen_;
  };
  struct Way {
    const char* name;
    bool keepsOpen;
    std::function<void(Dialog&)> act;
    std::vector<int> commands;
  };
  for (const Way& way : std::vector<Way>{
           {"close box", false, [](Dialog& d) { d.close(); }, {kIdCancel}},
           {"Escape", false,
            [](Dialog& d) {
              QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
              QApplication::sendEvent(&d, &escape);
            },
            {kIdCancel}},
           {"Done", false, [](Dialog& d) { d.Press(201); }, {201}},
           {"close box refused", true, [](Dialog& d) { d.close(); }, {kIdCancel}},
       }) {
    std::vector<int> commands;
    QPointer<Dialog> dialog = new Modeless(commands, way.keepsOpen);
    dialog->Create();
    way.act(*dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands, way.commands) << way.name;
    if (way.keepsOpen) {
      ASSERT_TRUE(dialog) << way.name;
      EXPECT_TRUE(dialog->isVisible()) << way.name;
      delete dialog;
    } else {
      EXPECT_FALSE(dialog) << way.name << ": closed and freed";
    }
  }
}

TEST(Dialog, ControlsReportTheirCommandsAndGrayedButtonsDoNothing) {
  FormDialog d;
  d.Open();
  d.ItemAs<QPushButton>(200)->click();
  d.Press(202);
  dynamic_cast<EditControl*>(d.Item(100))->setText("x");
  ASSERT_EQ(d.commands.size(), 2u);
  EXPECT_EQ(d.commands[0], std::make_pair(200, 0));
  EXPECT_EQ(d.commands[1], std::make_pair(100, 0x300));
}

TEST(Dialog, TextsCrossTheScreenBoundaryAsAnsiBytes) {
  FormDialog d;
  d.SetItemText(100, "S\xF8ren \x86");
  EXPECT_EQ(d.ItemAs<QLineEdit>(100)->text(), QString::fromUtf8("S\xC3\xB8ren \xE2\x80\xA0"));
  EXPECT_EQ(d.ItemText(100), "S\xF8ren \x86");
  d.SetItemText(101, "line 1\r\n\r\nline 3");
  EXPECT_EQ(d.ItemAs<QPlainTextEdit>(101)->toPlainText(), "line 1\n\nline 3");
  EXPECT_EQ(d.ItemText(101), "line 1\r\n\r\nline 3");
}

TEST(Dialog, FieldsStartWithTheirTemplateTextUnchangedAndUnannounced) {
  const DialogTemplate form = {"PRESET",
                               "Preset",
                               120,
                               60,
                               {
                                   {ControlKind::Edit, 100, "N\xF8rre", kWsTabStop, 5, 5, 100, 12},
                                   {ControlKind::Edit, 101, "first\r\nsecond", kEsMultiline, 5, 20, 100, 30},
                               }};
  struct Counting : Dialog {
    explicit Counting(const DialogTemplate& t) : Dialog(nullptr, t) {}
    int commands = 0;
    void OnCommand(int, int, uint32_t) override { ++commands; }
  } d(form);
  EXPECT_EQ(d.ItemText(100), "N\xF8rre");
  EXPECT_EQ(d.ItemText(101), "first\r\nsecond");
  EXPECT_FALSE(d.ItemAs<EditControl>(100)->IsModified());
  EXPECT_FALSE(d.ItemAs<MultiLineEditControl>(101)->IsModified());
  EXPECT_EQ(d.commands, 0);
}

TEST(Dialog, AFullMultiLineFieldTakesOnlyWhatFitsAndKeepsItsText) {
  FormDialog d;
  auto* notes = d.ItemAs<MultiLineEditControl>(101);
  notes->SetCapacity(6);  // five characters
  notes->SetText("abc");
  QTextCursor caret = notes->textCursor();
  caret.setPosition(1);
  caret.insertText("XYZ");
  EXPECT_EQ(notes->Text(), "aXYbc");
  caret.insertText("Q");
  EXPECT_EQ(notes->Text(), "aXYbc");
  notes->SetText("abcdefgh");  // a whole new text keeps its beginning
  EXPECT_EQ(notes->Text(), "abcde");
}

// A text longer than its field shows its beginning, as a person's long place or a parent's
// long name is read from the start; the user's own typing then scrolls as usual.
TEST(Dialog, ALongTextShowsItsBeginningInTheField) {
  FormDialog d;
  d.show();
  auto* field = d.ItemAs<EditControl>(100);
  const std::string text = "Mausoleum, Frogmore, Windsor, Berkshire, England, far beyond the field";
  d.SetItemText(100, text);
  field->grab();  // the field scrolls its text when it paints
  const QPoint leftEdge(4, field->height() / 2);
  const QPoint rightEdge(field->width() - 4, field->height() / 2);
  EXPECT_EQ(field->cursorPositionAt(leftEdge), 0);
  EXPECT_LT(field->cursorPositionAt(rightEdge), static_cast<int>(text.size()) - 10);
  EXPECT_EQ(d.ItemText(100), text);
  EXPECT_FALSE(field->IsModified());

  field->setFocus();
  field->end(false);
  field->grab();
  EXPECT_GT(field->cursorPositionAt(leftEdge), 0);  // typing at the end shows the end

  // Given while the field has the focus, the text is selected whole, its beginning in view,
  // and typing replaces it.
  d.SetItemText(100, text);
  field->grab();
  EXPECT_EQ(field->selectedText().toStdString(), text);
  EXPECT_EQ(field->cursorPositionAt(leftEdge), 0);
  field->insert("New");  // as the typed letters go in
  EXPECT_EQ(d.ItemText(100), "New");

  // Given before the dialog puts the focus there (it fills its fields before it shows): the
  // first focus the dialog gives selects it whole; a click does not.
  for (auto [reason, selected] : {std::pair{Qt::ActiveWindowFocusReason, true}, {Qt::MouseFocusReason, false}}) {
    FormDialog other;
    auto* f = other.ItemAs<EditControl>(100);
    other.SetItemText(100, text);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(f, &in);
    EXPECT_EQ(f->hasSelectedText(), selected) << reason;
    EXPECT_EQ(f->cursorPosition(), 0) << reason;
    QFocusEvent again(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    f->deselect();
    QApplication::sendEvent(f, &again);
    EXPECT_FALSE(f->hasSelectedText()) << reason;  // only the first focus after the text was set
  }
}

TEST(Dialog, FieldsAreNamedByTheirLabels) {
  FormDialog d;
  EXPECT_EQ(d.Item(100)->accessibleName(), "Name :");
  EXPECT_EQ(d.Item(101)->accessibleName(), "Notes");
}

TEST(Dialog, PlacesControlsInDialogUnitsOfItsFont) {
  FormDialog d;
  const QRect expected = d.UnitsToPixels(40, 8, 100, 12);
  EXPECT_EQ(d.Item(100)->geometry(), expected);
  EXPECT_EQ(d.size(), d.UnitsToPixels(0, 0, 200, 100).size());
  // Four horizontal units are one average character of the dialog font.
  EXPECT_GT(d.UnitsToPixels(0, 0, 4, 8).width(), 3);
  // A drop-down combo box is one line high; the template's height is its dropped list.
  EXPECT_EQ(d.Item(130)->height(), d.Item(130)->sizeHint().height());
  EXPECT_LT(d.Item(130)->height(), d.UnitsToPixels(0, 0, 35, 60).height());
}

TEST(Dialog, CheckRadioButtonLeavesOnlyTheChosenOneOn) {
  FormDialog d;
  EXPECT_EQ(d.CheckedPosition(120, 122), 0) << "none checked";
  d.SetCheckState(120, 1);
  d.CheckRadioButton(120, 122, 122);
  EXPECT_EQ(d.CheckState(120), 0);
  EXPECT_EQ(d.CheckState(121), 0);
  EXPECT_EQ(d.CheckState(122), 1);
  EXPECT_EQ(d.CheckedPosition(120, 122), 3);
}

TEST(Dialog, AttachPutsAProgramControlInPlaceOfTheTemplateControl) {
  class Marker : public StaticControl {
   public:
    using StaticControl::StaticControl;
  };
  FormDialog d;
  const QRect where = d.Item(100)->geometry();
  auto* m = d.AttachAs<Marker>(100);
  EXPECT_EQ(d.Item(100), m);
  EXPECT_EQ(m->geometry(), where);
  EXPECT_EQ(m->accessibleName(), "Name :");
}

TEST(Dialog, TabPassesByControlsWithoutTheTabStopStyle) {
  FormDialog d;
  // The radio buttons carry no tab stop, nor does 121 once a program control takes its place.
  d.AttachAs<EditControl>(121);
  d.Open();
  d.show();
  d.FocusItem(100);
  std::vector<int> visited;
  for (int step = 0; step < 6; ++step) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(d.focusWidget(), &tab);
    visited.push_back(d.ItemId(d.focusWidget()));
  }
  EXPECT_EQ(visited, (std::vector<int>{101, 200, 201, 130, 100, 101}));
  // A click still focuses a field without a tab stop.
  EXPECT_TRUE(d.Item(121)->focusPolicy() & Qt::ClickFocus);
}

TEST(Dialog, ScriptFailsWhenTheExpectedDialogIsNotShown) {
  // A script step for another dialog makes the run fail and answers cancel.
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ScriptedSeam seam;
    seam.ExpectDialogPress("OMTALVIK_F", ctl::kOk);
    Dialog d(nullptr, "SAVEQUESTION");
    EXPECT_EQ(d.Execute(), kIdCancel);
  }
  ASSERT_GE(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("OMTALVIK_F"), std::string::npos);
}

}  // namespace
}  // namespace talvikko
