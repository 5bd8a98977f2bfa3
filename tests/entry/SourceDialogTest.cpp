// The source dialog: what it shows of an event, what "&Ok" stores, and the text edit menu.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "entry/MarriageDialogs.h"
#include "model/EventRecord.h"
#include "resources/ids/MenuIds.h"
#include "tests/entry/EntryFixture.h"

namespace talvikko::testing {
namespace {

namespace te = menu_id::text_edit;

// Fixture that runs the source dialog on an event of its own, belonging to no person, so a test
// sees just what the dialog writes.
class SourceDialogTest : public EntryTest {
 protected:
  void Run(std::function<void(Dialog&)> act) {
    seam.ExpectDialog("SOURCE_DATA", std::move(act));
    // The event itself is handed over, and Ok writes into it; that is why the tests read it after
    // Run has returned.
    RunSourceDialog(nullptr, app, event);
    EXPECT_TRUE(seam.AllStepsTaken());
  }

  EventRecord event;
};

TEST_F(SourceDialogTest, AnEventWithoutSourceShowsAnEmptyTextAndOkChangesNothing) {
  // Both starting values are tried, because Ok without an edit must neither set the flag nor clear
  // one left by an earlier change.
  for (const bool changedBefore : {false, true}) {
    db().dataChanged = changedBefore;
    Run([](Dialog& d) {
      EXPECT_EQ(d.windowTitle(), "Source");
      EXPECT_EQ(d.ItemText(ctl::source_data::kText), "");
      EXPECT_EQ(d.ItemText(ctl::source_data::kQuality), "0");
      d.Press(ctl::source_data::kOkButton);
    });
    EXPECT_FALSE(event.source.HasText());
    EXPECT_EQ(event.quality(), "0");
    EXPECT_EQ(db().dataChanged, changedBefore);
  }
}

TEST_F(SourceDialogTest, OkStoresTheEditedTextAndQuality) {
  event.source.Set("Church book");
  Run([](Dialog& d) {
    EXPECT_EQ(d.ItemText(ctl::source_data::kText), "Church book");
    QWidget* text = d.Item(ctl::source_data::kText);
    // Ctrl+End puts the cursor behind "book", so the break and "page 12" are added to the old
    // text.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Return);  // a line break in the field, not the default button
    QTest::keyClicks(text, "page 12");
    EXPECT_FALSE(d.Ended());
    d.SetItemText(ctl::source_data::kQuality, "");
    Type(d, ctl::source_data::kQuality, "3");
    d.Press(ctl::source_data::kOkButton);
  });
  EXPECT_EQ(event.source.text(), "Church book\r\npage 12");
  EXPECT_EQ(event.quality(), "3");
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(SourceDialogTest, ClearingTheQualityStoresAnEmptyMark) {
  event.SetQuality("2");
  Run([](Dialog& d) {
    auto* quality = d.ItemAs<EditControl>(ctl::source_data::kQuality);
    quality->selectAll();
    QTest::keyClick(quality, Qt::Key_Delete);
    d.Press(ctl::source_data::kOkButton);
  });
  // An emptied mark is stored as "" and not turned back into the "0" of an untouched event.
  EXPECT_EQ(event.quality(), "");
  EXPECT_TRUE(db().dataChanged);
}

// Escape and the close box store nothing; what was typed goes only after a Yes to the
// question, and No goes on editing. Nothing typed: no question.
TEST_F(SourceDialogTest, EscapeAndCloseBoxStoreNothing) {
  event.source.Set("Church book");
  const QString question = "The source has not been stored. Do you want to discard it ?";
  const std::vector<std::pair<const char*, std::function<void(Dialog&)>>> ways = {
      {"Escape", [](Dialog& d) { Key(&d, Qt::Key_Escape); }},
      {"close box", [](Dialog& d) { Close(d); }},
  };
  // Both ways share one event. Nothing may be stored in any of the four runs, so each starts with
  // "Church book" and "0" again.
  for (const auto& [name, act] : ways) {
    Run([&, &act = act](Dialog& d) {
      act(d);  // nothing typed yet: no question
      EXPECT_FALSE(d.isVisible()) << name;
    });
    Run([&, &act = act](Dialog& d) {
      Type(d, ctl::source_data::kText, "x");
      Type(d, ctl::source_data::kQuality, "x");
      // Set before act, since the question is asked and answered inside it. No leaves the typed
      // text, so the same act asks a second time.
      seam.ExpectMessage(question, kIdNo);
      act(d);
      EXPECT_TRUE(d.isVisible()) << name;  // No: still editing
      EXPECT_EQ(seam.LastCaption(), "Source");
      seam.ExpectMessage(question, kIdYes);
      act(d);
    });
    EXPECT_EQ(event.source.text(), "Church book") << name;
    EXPECT_EQ(event.quality(), "0") << name;
    EXPECT_FALSE(db().dataChanged) << name;
  }
}

TEST_F(SourceDialogTest, TheTextEditMenuActsOnTheFieldWithTheFocus) {
  event.source.Set("Parish register");
  Run([](Dialog& d) {
    auto* bar = d.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList items;
    for (const QAction* a : bar->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Undo", "&Cut", "C&opy", "&Paste"}));
    // The menu bar sits above the controls, which keep their places below it, the framing
    // statics too.
    EXPECT_EQ(bar->y(), 0);
    int controls = 0;
    for (const QWidget* control : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const auto* c = dynamic_cast<const ControlBase*>(control);
      // Children that are no ControlBase have no template to compare with; the cast gives null for
      // them and they are passed over.
      if (!c) continue;
      const ControlTemplate& t = c->Template();
      // Template places are in dialog units, turned to pixels first and then moved down by the
      // height of the bar.
      EXPECT_EQ(control->pos(), d.UnitsToPixels(t.x, t.y, t.cx, t.cy).topLeft() + QPoint(0, bar->height())) << t.id;
      ++controls;
    }
    // Keeps the loop from passing with no control checked.
    EXPECT_EQ(controls, 5);

    auto* text = d.ItemAs<QPlainTextEdit>(ctl::source_data::kText);
    text->setFocus();
    text->selectAll();
    bar->actions().at(1)->trigger();  // Cut
    EXPECT_EQ(d.ItemText(ctl::source_data::kText), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Parish register");

    d.ItemAs<EditControl>(ctl::source_data::kQuality)->setFocus();
    d.ItemAs<EditControl>(ctl::source_data::kQuality)->selectAll();
    // "Parish register" is on the clipboard, of which "P" goes in over the selected "0". Undo then
    // acts on the quality field alone, and the text stays cut until it has the focus.
    d.SendCommand(te::kPaste);  // Paste into the quality field: one character fits
    EXPECT_EQ(d.ItemText(ctl::source_data::kQuality), "P");
    d.SendCommand(te::kUndo);
    EXPECT_EQ(d.ItemText(ctl::source_data::kQuality), "0");

    text->setFocus();
    d.SendCommand(te::kUndo);
    EXPECT_EQ(d.ItemText(ctl::source_data::kText), "Parish register");
    text->selectAll();
    d.SendCommand(te::kCopy);
    d.ItemAs<EditControl>(ctl::source_data::kQuality)->setFocus();
    // With one character allowed, the field has to be empty before the paste can put "P" in.
    d.ItemAs<EditControl>(ctl::source_data::kQuality)->clear();
    d.SendCommand(te::kPaste);
    EXPECT_EQ(d.ItemText(ctl::source_data::kQuality), "P");
    d.Press(ctl::source_data::kOkButton);
  });
  EXPECT_EQ(event.source.text(), "Parish register");
  EXPECT_EQ(event.quality(), "P");
}

}  // namespace
}  // namespace talvikko::testing
