// The printout window headless: its place, caption and menu, the preview as a person sees it,
// the information, printing to a PDF file, writing the text file, the font choice, and what
// happens to it when the records change.

#include "printouts/PrintoutWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "model/DatabaseFile.h"
#include "model/Links.h"
#include "printouts/PrintoutStart.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/PrintoutsIds.h"
#include "shell/Application.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

namespace cmd = menu_id::list_window;

// Runs the real printout window inside an App whose dialogs and messages are answered by a script,
// and checks what a user would see or find on disk. A test fills the database, starts a printout,
// opens the window and paints it once; the paint fills in the scales, page origin and page count
// that later checks read from the shared context. Expected dialogs are queued before the command
// that raises them. The window has to be closed and the event queue settled before another one can
// be opened.
class PrintoutWindowTest : public ::testing::Test {
 protected:
  // A test may have closed the window itself, in which case the guarded pointer is already null.
  // Otherwise it is closed here and its pending events are run while app still exists, since
  // members are destroyed after this body.
  ~PrintoutWindowTest() override {
    if (window) window->close();
    Settle();
  }

  // A person data list of all persons, one to a line after its empty line.
  PrintoutWindow& Open(int persons, int16_t type = printout_type::kPersonList, int width = 800) {
    // These persons are added to whatever the database already holds, so a test that needs a
    // special record adds it first and may pass 0 here.
    for (int i = 1; i <= persons; ++i) family.AddPerson("Person " + std::to_string(i));
    SelectionChoice choice;
    choice.printoutType = type;
    choice.includeMode = include_mode::kAllPersons;
    choice.sortOrder = 0;
    EXPECT_TRUE(StartSelectedPrintout(app.printouts(), app.db(), choice, 1, {}));
    // The result is null while another window is open and is used unchecked below, so a test that
    // opens twice must close the first window.
    window = OpenPrintoutWindow(nullptr, app);
    window->resize(width, 600);
    Settle();
    // Painted at once rather than when the event loop gets to it, so that the page count and
    // scales in the context belong to the new width.
    window->Client()->repaint();
    return *window;
  }

  // The text of the information dialog.
  QString Information() {
    QString text;
    // The handler is queued before the command is sent. It reads the text while the dialog is
    // still up and then presses Exit to let the command return.
    seam.ExpectDialog("LIST_INFO", [&](Dialog& d) {
      text = QString::fromStdString(d.ItemText(ctl::list_info::kText));
      d.Press(ctl::list_info::kExit);
    });
    window->SendCommand(cmd::kInformation);
    return text;
  }

  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
  QPointer<PrintoutWindow> window;
};

TEST_F(PrintoutWindowTest, OneWindowAtItsPlaceWithTheTitleAsCaptionDiscardsThePrintListWhenItCloses) {
  PrintoutWindow& w = Open(2);
  EXPECT_EQ(w.windowTitle(), "Person-list for all persons");
  EXPECT_EQ(w.objectName(), "winlistwindow");
  EXPECT_FALSE(w.windowIcon().isNull());
  EXPECT_TRUE(app.printouts().windowOpen);
  EXPECT_TRUE(w.MenuAction(cmd::kWriteToFile)->isEnabled());
  EXPECT_EQ(OpenPrintoutWindow(nullptr, app), nullptr);  // only one at a time
  w.SendCommand(cmd::kExit);
  // Closing leaves work to the event queue; the guarded pointer is checked for null after that has
  // run.
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(app.printouts().windowOpen);
  EXPECT_EQ(app.printouts().printList, nullptr);
}

TEST_F(PrintoutWindowTest, MenuHoldsItsCommandsAndHelpOpensTheWindowsTopic) {
  PrintoutWindow& w = Open(1);
  std::vector<QString> items;
  for (int id : {cmd::kExit, cmd::kPrint, cmd::kWriteToFile, cmd::kPrintSetup, cmd::kFontSetup, cmd::kInformation,
                 cmd::kHelp}) {
    ASSERT_NE(w.MenuAction(id), nullptr) << id;
    items.push_back(w.MenuAction(id)->text());
  }
  EXPECT_EQ(items, (std::vector<QString>{"&Exit", "&Print", "&Write to file", "Print-&setup", "&Font-setup",
                                         "&Information", "&Help"}));
  w.SendCommand(cmd::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kPrintoutWindow);
}

TEST_F(PrintoutWindowTest, WriteToFileIsGrayedForWorksheetsAndTheStatisticsChart) {
  for (const auto& [type, writes] : {std::pair{printout_type::kPersonSheet, true}, std::pair{printout_type::kPersonSheets, true},
                                     std::pair{printout_type::kWorksheets, false},
                                     std::pair{printout_type::kBlankWorksheets, false},
                                     std::pair{printout_type::kStatistics, false}}) {
    // The type is put straight into the context without starting a printout, because the menu
    // state depends on nothing else here. The window is closed in each round so that the next one
    // can open.
    app.printouts().context.printoutType = type;
    PrintoutWindow* w = OpenPrintoutWindow(nullptr, app);
    EXPECT_EQ(w->MenuAction(cmd::kWriteToFile)->isEnabled(), writes) << type;
    w->close();
    Settle();
  }
}

TEST_F(PrintoutWindowTest, PreviewShowsWhiteSheetsOnGreyThatFollowTheWindowsWidth) {
  PrintoutWindow& w = Open(3);
  const PrintContext& context = app.printouts().context;
  for (const int width : {800, 500}) {
    w.resize(width, 600);
    Settle();
    const QImage shot = w.Client()->grab().toImage();
    // Measured on the client area, not on the requested window width, because the sheet is fitted
    // to the client.
    const int client = w.ClientSize().width();
    EXPECT_EQ(shot.pixelColor(10, 10), w.Client()->palette().color(QPalette::Button));
    EXPECT_EQ(shot.pixelColor(40, 300), QColor(Qt::white));
    // The three probes on these rows lie outside the sheet, inside it but left of the text, and on
    // its border.
    EXPECT_EQ(shot.pixelColor(20, 300), QColor(Qt::black));  // the sheet's edge, 20 pixels in
    // The sheet is as wide as the client less 20 pixels on each side.
    int right = client - 1;
    while (right > 0 && shot.pixelColor(right, 300) != QColor(Qt::black)) --right;
    // For a client 800 wide the sheet spans 20 to 780, so its last pixel is 779, which is 800 -
    // 21. Two pixels are allowed for rounding.
    EXPECT_NEAR(right, client - 21, 2) << width;
    EXPECT_NEAR(context.verticalScale, context.horizontalScale * context.pv / context.ph, 1e-12);
  }
}

TEST_F(PrintoutWindowTest, NameRunningPastTheLineEndIsCutTenMillimetresBeforeThePrintableEdge) {
  // Added before Open, which adds nobody itself here, so this name is the one line of the list.
  family.AddPerson(std::string(150, 'W'));
  PrintoutWindow& w = Open(0);
  const QImage shot = w.Client()->grab().toImage();
  const PrintContext& c = app.printouts().context;
  const auto mm = [&](int a) { return static_cast<int>(std::lround(a * c.horizontalScale * c.ph)); };
  // The two distances are rounded separately and then subtracted; rounding their difference once
  // could move the limit by a pixel.
  const int lineEnd = mm(c.horizontalSize) + c.pageLeft + 1 - mm(10);
  // The sheet starts at 20, so pageLeft - 20 is one margin, and it is counted for both sides. With
  // pageLeft at 54 the margins add 68 pixels to the scaled page width.
  const int sheetRight = 20 + static_cast<int>(std::lround(c.horizontalResolution * c.horizontalScale)) + 2 * (c.pageLeft - 20);
  bool inked = false;
  for (int y = 22; y < 22 + 200; ++y) {  // below the sheet's top edge
    // Glyph edges are smoothed, so a pixel counts as ink when it is darker than middle grey. To
    // the right of the limit even a faint trace fails, and the assertion stops at the first such
    // pixel instead of reporting thousands.
    for (int x = lineEnd - 40; x < lineEnd; ++x) inked |= shot.pixelColor(x, y).lightness() < 128;
    for (int x = lineEnd + 1; x < sheetRight - 2; ++x) ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
  }
  EXPECT_TRUE(inked);  // the name does reach the end of its line
}

TEST_F(PrintoutWindowTest, NameWiderThanThePersonSheetsTitleFrameIsCutAtTheFramesEdges) {
  family.AddPerson(std::string(150, 'W'));
  PrintoutWindow& w = Open(0, printout_type::kPersonSheets);
  const QImage shot = w.Client()->grab().toImage();
  const PrintContext& c = app.printouts().context;
  const auto across = [&](int a) { return static_cast<int>(std::lround(a * c.horizontalScale * c.ph)); };
  // The frame is inset by the same 15 on both sides, and its height is three text lines. These
  // positions rest on the scales and origin set by the paint, so they are worked out after the
  // window has been drawn.
  const int left = across(15) + c.pageLeft + 1;
  const int right = across(c.horizontalSize) + c.pageLeft + 1 - across(15);
  const int top = static_cast<int>(std::lround(10 * c.verticalScale * c.pv)) + c.pageTop + 1;
  const int bottom = top + static_cast<int>(std::lround(3 * c.lineHeight * c.verticalScale));
  const int sheetRight = 20 + static_cast<int>(std::lround(c.horizontalResolution * c.horizontalScale)) + 2 * (c.pageLeft - 20);
  bool inkedLeft = false, inkedRight = false;
  // Two rows at the top and bottom are left out so that the frame's own lines are not taken for
  // text; the columns below keep clear of its sides and of the sheet's border for the same reason.
  for (int y = top + 2; y < bottom - 2; ++y) {
    for (int x = 22; x < left - 1; ++x) ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    for (int x = right + 1; x < sheetRight - 2; ++x) ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    for (int x = left + 2; x < left + 30; ++x) inkedLeft |= shot.pixelColor(x, y).lightness() < 128;
    for (int x = right - 30; x < right - 2; ++x) inkedRight |= shot.pixelColor(x, y).lightness() < 128;
  }
  EXPECT_TRUE(inkedLeft && inkedRight);  // the name fills the frame from edge to edge
}

TEST_F(PrintoutWindowTest, InformationGivesThePagesAndPersonsAndBeyondTwentyFivePagesTheNotice) {
  Open(3);
  EXPECT_EQ(Information(), "The printout consists of appx. 1 page(s) and covers 3 persons\r\n");
  window->close();
  Settle();
  // Without a fresh database the three persons would be counted along with the 2000. The builder
  // keeps working, as it refers to the same database object, which is assigned to and not
  // replaced.
  app.db() = Database{};
  Open(2000);
  const QString many = Information();
  EXPECT_TRUE(many.endsWith("Only the first 25 pages will be shown on the screen.")) << many.toStdString();
  EXPECT_GT(app.printouts().context.pageCount, 25);
}

TEST_F(PrintoutWindowTest, PrintWritesAPdfOfAsManyPagesAsTheInformationGives) {
  if (!app.printer().PrintsToPdf()) GTEST_SKIP() << "a system printer is the default";
  struct Case {
    const char* what;
    int persons;
    int16_t type;
    int notes;                 // lines of notes of one more person, Hans
    // An exact count is given where it is known; elsewhere it is enough that the printout runs
    // over one page.
    std::optional<int> pages;  // none: more than one
  };
  const Case cases[] = {
      {"a person data list of several pages", 100, printout_type::kPersonList, 0, std::nullopt},
      {"a worksheet whose notes run over two pages", 0, printout_type::kWorksheets, 60, 2},
      {"an empty list", 0, printout_type::kPersonList, 0, 1},
      {"a missing-data list of several pages", 100, printout_type::kMissingData, 0, std::nullopt},
      {"a person index of several pages", 300, printout_type::kPersonIndex, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const TempFolder dir;
    // The PDF gets a relative name, so the working folder decides where it lands. Declared after
    // the temporary folder, this object is destroyed first and leaves the folder before that goes
    // away.
    const ScopedWorkingFolder inside(dir.path());
    app.db() = Database{};
    if (c.notes > 0) {
      std::string notes;
      for (int line = 1; line <= c.notes; ++line) notes += "note " + std::to_string(line) + "\r\n";
      family.P(family.AddPerson("Hans")).Slot(kSlotNotes).Set(notes);
    }
    Open(c.persons, c.type);
    // Comparing this with the PDF needs printouts short enough to be previewed to the end: for a
    // long list the count is an estimate from the first 25 pages.
    const int pages = app.printouts().context.pageCount;
    if (c.pages) {
      EXPECT_EQ(pages, *c.pages) << c.what;
    } else {
      EXPECT_GT(pages, 1) << c.what;
    }
    const int persons = c.persons + (c.notes > 0 ? 1 : 0);
    EXPECT_TRUE(Information().startsWith(
        QString("The printout consists of appx. %1 page(s) and covers %2 persons").arg(pages).arg(persons)))
        << c.what;
    window->SendCommand(cmd::kPrint);
    ASSERT_TRUE(dir.Exists("Person-print.pdf")) << c.what;
    EXPECT_EQ(PdfPageCount(dir.ReadText("Person-print.pdf")), pages) << c.what;
    window->close();
    Settle();
  }
}

TEST_F(PrintoutWindowTest, PdfThatCannotBeWrittenSaysSoAndTheWindowStays) {
  if (!app.printer().PrintsToPdf()) GTEST_SKIP() << "a system printer is the default";
  const TempFolder dir;
  // A missing folder makes the write fail whatever rights the user running the test has.
  const QString target = QString::fromStdString(dir.Path("no such folder/list.pdf"));
  Open(2);
  app.printer().printer().setOutputFileName(target);  // as the printer setup chose it
  seam.ExpectPrinterSetup(true);
  window->SendCommand(cmd::kPrintSetup);
  // Queued after the setup command and before printing, so the message must come from the print
  // itself.
  seam.ExpectMessage("The printout could not be written to the file " + target);
  window->SendCommand(cmd::kPrint);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(PrintoutWindowTest, WriteToFileWritesTheTextFormAndSaysWhenItCannot) {
  const TempFolder dir;
  Open(2);
  seam.ExpectSaveFile(std::nullopt);  // Cancel: no file, no message
  window->SendCommand(cmd::kWriteToFile);
  EXPECT_EQ(seam.LastProposed(), "*.txt");

  const QString path = QString::fromStdString(dir.Path("list.txt"));
  seam.ExpectSaveFile(path).ExpectMessage("Write to file has ended");
  window->SendCommand(cmd::kWriteToFile);
  ASSERT_TRUE(dir.Exists("list.txt"));
  EXPECT_EQ(dir.ReadText("list.txt"), "\r\n\r\n\tPerson 1\r\n\r\n\tPerson 2");
  EXPECT_EQ(app.printouts().textFileName, path.toStdString());

  // An existing file is replaced only when the user says so; "No" brings the file dialog back.
  const QString replace = "\nThis file already exists. Do you want to replace it ?";
  dir.Write("list.txt", "kept");
  // The script proves the loop: after No the file dialog comes a second time, and Cancel there
  // ends the command with the old content intact.
  seam.ExpectSaveFile(path).ExpectMessage(path + replace, kIdNo).ExpectSaveFile(std::nullopt);
  window->SendCommand(cmd::kWriteToFile);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(dir.ReadText("list.txt"), "kept");

  // A file that cannot be made, and one that takes nothing (on a full disk): each is said with
  // the file's name, never "Write to file has ended", and the window stays.
  const QString full = QString::fromStdString(dir.Path("full.txt"));
  // On Linux /dev/full can be opened but refuses written data as if the disk were full. The link
  // gives it a name inside the test's folder.
  const bool haveFullDisk = QFile::link("/dev/full", full);
  for (const auto& [name, message] :
       {std::pair{QString::fromStdString(dir.Path("no such folder/list.txt")), QString("The text file cannot be created")},
        std::pair{full, QString("The text file could not be written completely")}}) {
    if (name == full && !haveFullDisk) continue;
    seam.ExpectSaveFile(name);
    // The link counts as an existing file, so the question about replacing comes first and is
    // answered Yes; the path in the missing folder goes straight to the error.
    if (QFile::exists(name)) seam.ExpectMessage(name + replace, kIdYes);
    seam.ExpectMessage(message + "\n" + name);
    window->SendCommand(cmd::kWriteToFile);
    EXPECT_TRUE(seam.AllStepsTaken()) << name.toStdString();
    EXPECT_TRUE(window->isVisible());
    // The flag must be down again after a failure too, not just after a complete write.
    EXPECT_FALSE(app.printouts().context.fileFlag);
  }
}

TEST_F(PrintoutWindowTest, FontChoiceGoesIntoTheSettingsAndThePreviewAndCancelKeepsIt) {
  Open(2);
  const LogFont before = app.settings().printoutFont;
  seam.ExpectFont(std::nullopt);
  window->SendCommand(cmd::kFontSetup);
  EXPECT_EQ(app.settings().printoutFont, before);

  seam.ExpectFont(LogFont::Make(-20, 700, "ARIAL"));
  window->SendCommand(cmd::kFontSetup);
  // The chosen height is scaled by the application's font factor and rounded before it is stored;
  // with a factor of 1.5, -20 would become -30.
  const auto height = static_cast<int16_t>(std::lround(-20 * app.fontSizeFactor()));
  EXPECT_EQ(app.settings().printoutFont.height, height);
  window->Client()->repaint();
  // The context holds the line height of the unscaled print font, even after a preview paint; the
  // preview scale is applied separately. The repaint is what carries the new font into the
  // context.
  EXPECT_EQ(app.printouts().context.lineHeight, PrintLineHeight(app.settings().printoutFont));
}

TEST_F(PrintoutWindowTest, ErasedPersonLeavesThePrintoutAndANewDatabaseClosesIt) {
  Open(3);
  DeletePerson(app.db(), family.P(2), true);
  // The list is expected to have dropped the person once the events have run, which must happen
  // before the next paint walks the list.
  Settle();
  EXPECT_EQ(app.printouts().printList->count(), 2);
  window->Client()->repaint();  // nothing reads the erased person
  NewDatabase(app.db());
  Settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(app.printouts().windowOpen);
}

}  // namespace
}  // namespace talvikko::test
