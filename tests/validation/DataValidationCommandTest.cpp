// The main menu's data validation headless: its two messages, and the listing in the printout
// window, which previews, prints, writes its text file and lets the findings go when it closes.

#include "validation/DataValidationCommand.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "printouts/PrintoutWindow.h"
#include "resources/ids/MenuIds.h"
#include "shell/Application.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

namespace cmd = menu_id::list_window;

// Picks the first visible printout window among the application's top-level widgets. Hidden ones
// are passed over, so a window that has been closed but not yet deleted counts as gone.
PrintoutWindow* OpenPrintout() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* printout = qobject_cast<PrintoutWindow*>(w); printout && printout->isVisible()) return printout;
  }
  return nullptr;
}

class DataValidationCommandTest : public ::testing::Test {
 protected:
  // A fixed date format is needed here: under format 0 the validation makes no date findings, and
  // Hans's birth date would go unreported.
  DataValidationCommandTest() { app.settings().dateFormat = 1; }
  ~DataValidationCommandTest() override {
    // A test that stops at a failed ASSERT leaves its window open. It is closed here, while the
    // app member still exists, because members are destroyed only after this body has run.
    if (PrintoutWindow* w = OpenPrintout()) w->close();
    Settle();
  }

  // Hans with a birth date that does not fit, and his family whose wife is male.
  void BadData() {
    const int hans = family.AddPerson("Hans");
    family.P(hans).Event(kBirth).SetDate("32 Jan 1960");
    // The second argument makes Anna male, which gives the family finding beside the person
    // finding for 32 January.
    family.AddFamily(hans, family.AddPerson("Anna", true), {});
  }

  // Members are built in this order and destroyed in reverse: the seam is there before the app and
  // outlives it, and the builder needs the app's database.
  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
};

TEST_F(DataValidationCommandTest, NothingFoundSaysSoAndOpensNoWindow) {
  family.AddPerson("Hans");
  seam.ExpectMessage("No bad data was found");
  RunDataValidation(nullptr, app);
  Settle();
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.Beeps(), 1);
  EXPECT_EQ(OpenPrintout(), nullptr);
  EXPECT_FALSE(app.printouts().windowOpen);
}

TEST_F(DataValidationCommandTest, TheFindingsOpenTheListingWhichWritesItsTextFileAndLetsThemGoWhenItCloses) {
  BadData();
  RunDataValidation(nullptr, app);
  Settle();
  PrintoutWindow* w = OpenPrintout();
  ASSERT_NE(w, nullptr);
  // With findings to show, the command goes straight to the window and puts up no message.
  EXPECT_TRUE(seam.Log().empty());
  EXPECT_EQ(w->windowTitle(), "Data-validation");
  EXPECT_TRUE(w->MenuAction(cmd::kWriteToFile)->isEnabled());
  ASSERT_NE(app.printouts().context.printList, nullptr);
  EXPECT_EQ(app.printouts().context.printList->count(), 2);

  // The preview: a white sheet with the findings on it.
  w->resize(700, 500);
  Settle();
  const QImage shot = w->Client()->grab().toImage();
  // Counts pixels with a grey value under 100 on the scale from 0 to 255. A blank sheet has next
  // to none, so more than 100 of them mean that text was drawn.
  int dark = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
  EXPECT_GT(dark, 100);

  TempFolder dir;
  // Both answers are lined up before the command is sent, since it asks for the file name and
  // reports the end while it runs.
  seam.ExpectSaveFile(QString::fromStdString(dir.Path("findings.txt"))).ExpectMessage("Write to file has ended");
  w->SendCommand(cmd::kWriteToFile);
  ASSERT_TRUE(dir.Exists("findings.txt"));
  // Each finding starts with an empty line and a tab, the person before the family, and no line
  // break follows the last one.
  EXPECT_EQ(dir.ReadText("findings.txt"), "\r\n\r\n\tHans\r\n\tError in date of birth :\t32 Jan 1960"
                                         "\r\n\r\n\tHans / Anna\r\n\tThe wife is not female");

  seam.ExpectMessage("You can only open one printout-window at a time");
  RunDataValidation(nullptr, app);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.Beeps(), 1);

  w->SendCommand(cmd::kExit);
  Settle();
  EXPECT_EQ(OpenPrintout(), nullptr);
  EXPECT_EQ(app.printouts().context.printList, nullptr) << "the findings are let go";
  EXPECT_FALSE(app.printouts().windowOpen);
}

TEST_F(DataValidationCommandTest, PrintingTheListingWritesAPdf) {
  if (!app.printer().PrintsToPdf()) GTEST_SKIP() << "a system printer is the default";
  TempFolder dir;
  // The PDF is looked for under a bare name, so the working folder must be the temporary one.
  // Being declared after the folder, this object is destroyed before it.
  ScopedWorkingFolder inside(dir.path());
  BadData();
  RunDataValidation(nullptr, app);
  Settle();
  ASSERT_NE(OpenPrintout(), nullptr);
  OpenPrintout()->SendCommand(cmd::kPrint);
  EXPECT_TRUE(dir.Exists("Validation.pdf"));
  EXPECT_EQ(PdfPageCount(dir.ReadText("Validation.pdf")), 1);
}

}  // namespace
}  // namespace talvikko::test
