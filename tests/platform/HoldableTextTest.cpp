// The edit fields take only what a record can hold: a typed letter outside the code page is
// refused with a beep; a pasted one becomes its base letter (or "?"), and the dialog says how
// many characters were replaced.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "tests/support/ScriptedSeam.h"

namespace talvikko {
namespace {

using testing::ScriptedSeam;

constexpr int kLine = 100, kLines = 101;

const DialogTemplate kForm = {
    "TESTFORM",
    "Form",
    200,
    100,
    {
        {ControlKind::Edit, kLine, "", kWsTabStop, 40, 8, 100, 12},
        {ControlKind::Edit, kLines, "", kEsMultiline | kWsTabStop, 5, 42, 150, 30},
    }};

const QString kReplacedMessage = QStringLiteral("Characters that a record cannot hold were replaced by their base letters or \"?\": ");

class HoldableText : public ::testing::Test {
 protected:
  HoldableText() {
    dialog.Open();
    dialog.show();
  }

  QWidget* Field(int id) { return dialog.Item(id); }

  void Type(int id, const QString& text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(Field(id), &key);
  }
  void Compose(int id, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(Field(id), &e);
  }
  void Paste(int id, const QString& text) {
    QApplication::clipboard()->setText(text);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(Field(id), &paste);
    QApplication::processEvents();  // the report comes once the paste is done
  }

  ScriptedSeam seam;
  Dialog dialog{nullptr, kForm};
};

TEST_F(HoldableText, ATypedLetterTheRecordsCannotHoldIsRefused) {
  for (const int id : {kLine, kLines}) {
    Type(id, QStringLiteral("J"));
    Type(id, QString::fromUtf8("\xC5\x82"));  // ł
    Compose(id, QString::fromUtf8("\xC5\x82"));
    Type(id, QString::fromUtf8("\xC3\xA9"));  // é is in the code page
    Compose(id, QString::fromUtf8("\xC3\xBC"));  // ü, composed by an input method
    EXPECT_EQ(dialog.ItemText(id), "J\xE9\xFC") << id;
  }
  EXPECT_EQ(seam.Beeps(), 4);
  EXPECT_TRUE(seam.Log().empty());
}

TEST_F(HoldableText, APastedLetterIsReplacedAndTheDialogSaysSo) {
  const struct {
    QString pasted;
    std::string ansi;
    int replaced;
  } cases[] = {
      {QString::fromUtf8("\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"), "Lukasz Z\xF3lc", 4},  // Łukasz Żółć
      {QString::fromUtf8("Dvo\xC5\x99\xC3\xA1k"), "Dvor\xE1k", 1},                               // Dvořák
      {QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"), "????", 4},                         // Иван
  };
  for (const int id : {kLine, kLines}) {
    for (const auto& c : cases) {
      dialog.SetItemText(id, "");
      seam.ExpectMessage(kReplacedMessage + QString::number(c.replaced));
      Paste(id, c.pasted);
      EXPECT_EQ(dialog.ItemText(id), c.ansi) << id;
      EXPECT_TRUE(seam.AllStepsTaken()) << id;
    }
    // What the records can hold is pasted as it is, without a word.
    dialog.SetItemText(id, "");
    Paste(id, QString::fromUtf8("Br\xC3\xB6nte"));
    EXPECT_EQ(dialog.ItemText(id), "Br\xF6nte");
  }
  EXPECT_EQ(seam.Beeps(), 0);
  EXPECT_EQ(seam.Log().size(), 6u);
}

}  // namespace
}  // namespace talvikko
