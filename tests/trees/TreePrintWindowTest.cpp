// The tree print window headless: its menu, the page grid it shows, printing the chosen range
// of pages into a PDF file, and laying out again at once after a printer or font choice.

#include "trees/TreePrintWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

namespace tp = menu_id::tree_print;

// Runs the print window on a QPrinter that writes a PDF into a temporary folder. A test adds
// persons through the family builder, opens a window on one of them, queues in the seam the
// answers its dialogs will get, and only then sends the menu command that asks for them. Results
// are read back from the page grid, the grabbed client area, the settings or the PDF. The windows
// work on the fixture's App, so each must be gone before the fixture is.
class TreePrintWindowTest : public ::testing::Test {
 protected:
  // At 300 dots per inch a margin of 6.35 mm is 75 dots, which leaves about 2330 dots across the
  // 210 mm of an upright A4 sheet. The page counts in the tests rest on these values.
  TreePrintWindowTest() {
    // As if the user had chosen printing to a file in the printer setup, so no test sends
    // pages to a real printer.
    QPrinter& printer = app.printer().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    printer.setOutputFileName(pdf);
    // The answer must be queued before Setup asks for it. The context is renewed last, after the
    // printer has its final settings.
    seam.ExpectPrinterSetup(true);
    EXPECT_TRUE(app.printer().Setup(nullptr));
    app.RenewPrinterContext();
  }

  // The number of the kind also picks its set of data flags in the settings. The window gets its
  // fixed size before it is shown, because tests compare pixel positions.
  std::unique_ptr<TreePrintWindow> Open(int proband, TreeKind kind, uint16_t maxGenerations = 99) {
    auto window = std::make_unique<TreePrintWindow>(app, family.P(proband), app.settings().TreeItems(static_cast<int>(kind)),
                                                    kind, maxGenerations);
    window->resize(640, 480);
    window->show();
    Settle();
    return window;
  }

  // A proband and nine generations of descendants with long names: some pages wide on A4.
  int WideTree() {
    // The parent moves down one generation in each round, so the proband's number is kept apart
    // for the return. Every family has a single child and 0 in place of a partner, which makes the
    // tree one line: several pages across but only one down.
    int parent = family.AddPerson("Proband with a rather long name for paper");
    const int proband = parent;
    for (int g = 1; g < 10; ++g) {
      const int child = family.AddPerson("Descendant of generation " + std::to_string(g) + " with a long name");
      family.AddFamily(parent, 0, {child});
      parent = child;
    }
    return proband;
  }

  // The order of these members matters: the path needs the folder, and the family builder needs
  // the database of the App. They are destroyed in reverse, so the folder outlasts the App that
  // writes into it.
  TempFolder dir;
  const QString pdf = QString::fromStdString(dir.Path("tree.pdf"));
  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
};

TEST_F(TreePrintWindowTest, OpensWithTheTreePrintMenuAndItsHelpTopic) {
  auto w = Open(family.AddPerson("Pa"), TreeKind::Combination);
  EXPECT_EQ(w->windowTitle(), "Combinationtree");
  EXPECT_EQ(w->objectName(), "wintreewindow");
  EXPECT_EQ(w->parentWidget(), nullptr);
  std::vector<QString> items;
  for (int id : {tp::kExit, tp::kPrint, tp::kPrintSetup, tp::kFontSetup, tp::kHelp}) {
    ASSERT_NE(w->MenuAction(id), nullptr) << id;
    items.push_back(w->MenuAction(id)->text());
  }
  EXPECT_EQ(items, (std::vector<QString>{"&Exit", "&Print", "Print &Setup", "&Font Setup", "&Help"}));
  w->SendCommand(tp::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kTreePrintWindow);
}

TEST_F(TreePrintWindowTest, ShowsWhitePagesWithTheirShadowOnTheBackground) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  const PageGrid& grid = w->printLayout().grid;
  EXPECT_GT(grid.across, 1);
  EXPECT_EQ(grid.down, 1);
  const PagePreview& preview = w->preview();
  const QSize client = w->ClientSize();
  // The pages are centred and then moved 5 pixels to the left. A client 640 wide with a preview
  // 400 wide gives 120 - 5 = 115.
  EXPECT_EQ(preview.originX, (client.width() - preview.width) / 2 - 5);
  const QImage shot = w->Client()->grab().toImage();
  const Rect page = PreviewPageRectangle(grid, preview, 1, 1);
  EXPECT_EQ(shot.pixel(page.left, page.top + page.Height() - 2), qRgb(0, 0, 0));  // the outline
  // Three pixels in from the corner is clear of the outline, and the single line of persons leaves
  // that corner of the page blank.
  EXPECT_EQ(shot.pixel(page.right - 3, page.bottom - 3), qRgb(255, 255, 255));
  const PreviewShadow shadow = PreviewShadowOf(grid, preview);
  EXPECT_EQ(shot.pixel(shadow.bottom.left + 2, shadow.bottom.top + 5), qRgb(128, 128, 128));
  EXPECT_EQ(shot.pixel(shadow.right.left + 5, shadow.right.bottom - 2), qRgb(128, 128, 128));
  EXPECT_EQ(shot.pixel(2, 2), w->Client()->palette().color(QPalette::Button).rgb());
}

TEST_F(TreePrintWindowTest, ScreenReadersAreToldThePagesOfTheGridAsItChanges) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w->Client());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->text(QAccessible::Name), "Descendanttree");
  // Reads the grid anew at each call, so the same check serves before and after the layout
  // changes.
  auto told = [&] {
    const PageGrid& grid = w->printLayout().grid;
    return QString("Pages: %1, across: %2, down: %3").arg(grid.PageCount()).arg(grid.across).arg(grid.down);
  };
  EXPECT_EQ(client->text(QAccessible::Description), told());
  const int before = w->printLayout().grid.across;
  app.printer().printer().setPageOrientation(QPageLayout::Landscape);
  seam.ExpectPrinterSetup(true);
  w->SendCommand(tp::kPrintSetup);
  // Without a changed grid the last check would also pass on a description that was never updated.
  // The interface is the one fetched before the change, so it has to give the new text itself.
  ASSERT_NE(w->printLayout().grid.across, before);
  EXPECT_EQ(client->text(QAccessible::Description), told());
}

TEST_F(TreePrintWindowTest, NamesAreMeasuredInTheBoldTheyArePrintedIn) {
  auto w = Open(family.AddPerson("Wilhelmina Mountbatten-Windsor"), TreeKind::Ancestor);
  // Works on a copy of the font, so the settings keep their weight. The font stays selected until
  // the text has been measured.
  auto widthIn = [&](int16_t weight) {
    LogFont font = app.settings().treePrintFont;
    font.weight = weight;
    const SelectedFont selected(app.printerContext(), font);
    return app.printerContext().TextExtent("Wilhelmina Mountbatten-Windsor").cx;
  };
  const int bold = widthIn(700);
  // If bold were no wider than normal, the comparison below could not tell which weight the window
  // measured in.
  ASSERT_GT(bold, widthIn(400));
  EXPECT_EQ(w->root().nameWidth, bold);
}

TEST_F(TreePrintWindowTest, PrintWritesThePagesOfTheRangeChosenInThePrintDialog) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  ASSERT_GE(w->printLayout().grid.PageCount(), 3);
  seam.ExpectPrintDialog(PageRange{2, 3});
  // Both ends of the range are printed, so 2 to 3 gives two pages. The tree must have at least
  // three for that range to exist.
  w->SendCommand(tp::kPrint);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(app.printer().LastOutputFile(), pdf);
  EXPECT_EQ(PdfPageCount(dir.ReadText("tree.pdf")), 2);

  // The file of the first print has to go, or its presence would hide whether Cancel wrote one.
  std::filesystem::remove(dir.Path("tree.pdf"));
  seam.ExpectPrintDialog(std::nullopt);  // Cancel prints nothing
  w->SendCommand(tp::kPrint);
  EXPECT_FALSE(dir.Exists("tree.pdf"));
}

TEST_F(TreePrintWindowTest, APrinterChangeLaysOutAgainOnTheNewPages) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  // A copy, not a reference: the setup command replaces the layout, and the old grid is needed for
  // the comparison.
  const PageGrid portrait = w->printLayout().grid;
  app.printer().printer().setPageOrientation(QPageLayout::Landscape);
  seam.ExpectPrinterSetup(true);
  w->SendCommand(tp::kPrintSetup);
  const PageGrid landscape = w->printLayout().grid;
  // The same line of persons needs fewer pages when each is wider: 297 mm less the margins is
  // about 3358 dots, against 2330 upright.
  EXPECT_LT(landscape.across, portrait.across);
  // The new printer's context measures the page: its width less that of an "M".
  DeviceContext& printer = app.printerContext();
  // The width of the "M" depends on the selected font, so the tree's print font must be selected
  // before measuring.
  const SelectedFont font(printer, app.settings().treePrintFont);
  EXPECT_EQ(landscape.pageWidth, printer.DeviceCaps(DeviceCap::HorzRes) - printer.TextExtent("M").cx);
  EXPECT_GT(landscape.pageWidth, portrait.pageWidth);
}

TEST_F(TreePrintWindowTest, AFontChoiceIsKeptInTheSettingsAndLaysOutAgain) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  const int before = w->printLayout().treeWidth;
  LogFont larger = app.settings().treePrintFont;
  // Heights are negative here, so a larger font has a lower number. That is why the stored height
  // is checked with "less than".
  larger.height = static_cast<int16_t>(larger.height * 2 / app.fontSizeFactor());
  seam.ExpectFont(larger);
  w->SendCommand(tp::kFontSetup);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_LT(app.settings().treePrintFont.height, -80);
  // Doubling the font need not double the whole width, so growth by more than half is enough: from
  // 1001 the new width must exceed 1501.
  EXPECT_GT(w->printLayout().treeWidth, before * 3 / 2);
}

TEST_F(TreePrintWindowTest, PrintingAndThePreviewLeaveTheChosenWeightInTheSettings) {
  // A normal font would come out of printing bold, a bold one out of the preview normal.
  const int proband = WideTree();
  for (int16_t weight : {400, 700}) {
    app.settings().treePrintFont.weight = weight;
    // A copy of the whole font, taken before the window opens, so a change to any compared field
    // shows up and not just one to the weight.
    const LogFont chosen = app.settings().treePrintFont;
    auto w = Open(proband, TreeKind::Descendant);
    w->Client()->grab();
    EXPECT_EQ(app.settings().treePrintFont, chosen) << weight;
    // Removes the PDF of the round before, so the page count belongs to this print. In the first
    // round there is no file, and remove then simply returns false.
    std::filesystem::remove(dir.Path("tree.pdf"));
    seam.ExpectPrintDialog(PageRange{1, 1});
    w->SendCommand(tp::kPrint);
    EXPECT_EQ(PdfPageCount(dir.ReadText("tree.pdf")), 1) << weight;
    EXPECT_EQ(app.settings().treePrintFont, chosen) << weight;
    // A second paint after printing checks that the preview also leaves the font alone once the
    // printer has used it.
    w->Client()->grab();
    EXPECT_EQ(app.settings().treePrintFont, chosen) << weight;
  }
}

TEST_F(TreePrintWindowTest, AGridPastTheNumberedPagesIsCutAndTheWindowSaysSo) {
  auto w = Open(WideTree(), TreeKind::Descendant);
  // A font larger than the page leaves pages of one pixel, and the tree is far wider than the
  // pages that can be numbered: one row of them is kept.
  LogFont huge = app.settings().treePrintFont;
  // The height must fit 16 bits, so the factor may not fall below about 0.13: at 0.1 the result
  // would be -40000, past the lower end of -32768.
  huge.height = static_cast<int16_t>(-4000 / app.fontSizeFactor());
  seam.ExpectFont(huge);
  // With one row kept, the pages shown are as many as can be numbered, so the message can be built
  // from the limit itself.
  seam.ExpectMessage(FromAnsi(LoadText(text_id::kTreePagesCut) + std::to_string(kMaxTreePages) +
                              LoadText(text_id::kTreePagesShown)));
  w->SendCommand(tp::kFontSetup);
  EXPECT_TRUE(seam.AllStepsTaken());
  const PageGrid& grid = w->printLayout().grid;
  EXPECT_TRUE(grid.cut);
  EXPECT_EQ(grid.across, kMaxTreePages);
  EXPECT_EQ(grid.down, 1);
}

TEST_F(TreePrintWindowTest, AWideTreeAtALargeFontOpensCutToTheRowsThatCanBeNumberedAndSaysSo) {
  // 900 grandchildren with long names in a 300-point font: some forty pages across and more
  // than a thousand down.
  const int proband = family.AddPerson("Proband");
  std::vector<int> children;
  // Each round makes 30 grandchildren first and then the child who is their parent, so back() is
  // that child. The children are joined to the proband only after the loop, when the list is
  // complete.
  for (int c = 0; c < 30; ++c) {
    std::vector<int> grandchildren;
    for (int g = 0; g < 30; ++g)
      grandchildren.push_back(family.AddPerson("Grandchild " + std::to_string(g) + " of a rather long line"));
    children.push_back(family.AddPerson("Child " + std::to_string(c) + " of the proband"));
    family.AddFamily(children.back(), 0, grandchildren);
  }
  family.AddFamily(proband, 0, children);
  // 300 points at 300 dots per inch are 300 / 72 * 300 = 1250 dots. It must be set before a window
  // opens, since both windows here are laid out with it from the start.
  app.settings().treePrintFont.height = -1250;
  // The pages kept, as a window made without the message lays them out.
  const int kept = Open(proband, TreeKind::Descendant)->printLayout().grid.PageCount();
  seam.ExpectMessage(
      FromAnsi(LoadText(text_id::kTreePagesCut) + std::to_string(kept) + LoadText(text_id::kTreePagesShown)));
  TreePrintWindow* w =
      OpenTreePrintWindow(app, family.P(proband), app.settings().TreeItems(2), TreeKind::Descendant, 99);
  EXPECT_TRUE(seam.AllStepsTaken());
  const PageGrid& grid = w->printLayout().grid;
  EXPECT_TRUE(grid.cut);
  // The whole width, and as many rows of it as can be numbered.
  EXPECT_EQ(grid.across, (w->printLayout().treeWidth + grid.pageWidth - 1) / grid.pageWidth);
  // Whole rows only, so the pages kept can be fewer than the limit: with 40 across, a limit of 999
  // would leave 24 rows, or 960 pages. The message therefore names the count taken from the first
  // window, not the limit.
  EXPECT_EQ(grid.down, kMaxTreePages / grid.across);
  EXPECT_GT(grid.down, 1);
  // The rows kept end above the bottom of the tree, which shows that something was really cut. The
  // product is formed in 64 bits so that it cannot overflow an int.
  EXPECT_LT(static_cast<int64_t>(grid.down) * grid.pageHeight, w->printLayout().treeHeight);
  // This window came as a plain pointer with no owner in the test, so it is closed and settled
  // while the App is still there.
  w->close();
  Settle();
}

}  // namespace
}  // namespace talvikko::test
