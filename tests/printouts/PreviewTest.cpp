// The preview's geometry and page count, the information text, a repaint of one strip of the
// preview, and the text file on disk, also when it cannot be written.

#include <algorithm>
#include <filesystem>

#include "PrintoutFixture.h"
#include "printouts/Preview.h"
#include "printouts/PrintoutStart.h"
#include "tests/support/TempFolder.h"

namespace talvikko::test {
namespace {

class PreviewTest : public PrintoutTest {
 protected:
  PreviewTest() : a4(RecordingDC::Caps{}) {
    SetPrinterMetrics(context(), a4);
    font = LogFont::Make(-42, 400, "ARIAL");
    dc.SetClipBox({0, 0, 4000, 100000});  // the whole window, 25 sheets high
  }
  void Persons(int count, int16_t type = printout_type::kPersonList) {
    for (int i = 1; i <= count; ++i) AppendPerson(db, "Person " + std::to_string(i));
    SelectionChoice choice;
    choice.printoutType = type;
    choice.includeMode = include_mode::kAllPersons;
    choice.sortOrder = 0;
    ASSERT_TRUE(StartSelectedPrintout(printouts, db, choice, 1, {}));
  }

  RecordingDC a4;  // the PDF printer's A4 page
};

TEST_F(PreviewTest, SheetIsAsWideAsTheClientLessFortyPixelsInThePrintersProportions) {
  SetPreviewScales(context(), 1240);
  const double ph = 2329.0 / 197, pv = 3358.0 / 284;
  EXPECT_DOUBLE_EQ(context().horizontalScale, 1200 / (2329 + 12 * ph));
  EXPECT_DOUBLE_EQ(context().verticalScale, context().horizontalScale * pv / ph);
  const PaperGeometry paper = PreviewPaper(context());
  EXPECT_EQ(paper.marginX, 34);  // 6 mm
  EXPECT_NEAR(paper.width, 1200, 1);
  EXPECT_EQ(PreviewFont(font, context().verticalScale).height, -20);  // trunc(-42 x 0.486)
  EXPECT_EQ(PreviewFont(font, 0.01).height, -1);
  SetPreviewScales(context(), 10);  // narrower than the margins: still a scale above 0
  EXPECT_GT(context().horizontalScale, 0.0);
}

TEST_F(PreviewTest, PageCountByPrintoutType) {
  struct Case {
    int16_t type;
    int items;
    int currentItem;
    int pagesShown;
    int expected;
  };
  const Case cases[] = {
      {printout_type::kPersonSheets, 30, 26, 25, 30},   // one page a person
      {printout_type::kPersonSheets, 0, 1, 1, 1},       // an empty list still has its page
      {printout_type::kWorksheets, 1, 2, 2, 2},         // a worksheet running over two pages
      {printout_type::kPersonSheets, 20, 21, 25, 25},   // sheets running over, up to the limit
      {printout_type::kBlankWorksheets, 10, 11, 10, 10},
      {printout_type::kPersonList, 100, 101, 3, 3},     // short: the pages shown
      {printout_type::kPersonList, 100, 63, 25, 40},    // long: estimated from where it stopped
      {printout_type::kPersonList, 60, 61, 24, 24},
      {printout_type::kStatistics, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    auto list = std::make_unique<PersonPrintList>(db);
    for (int i = 0; i < c.items; ++i) list->Add(1);
    printouts.SetPrintList(std::move(list));
    context().printoutType = c.type;
    context().currentItem = c.currentItem;
    EXPECT_EQ(CountPages(context(), c.pagesShown), c.expected) << c.type << " " << c.items;
  }
}

TEST_F(PreviewTest, InformationTextGivesPagesPersonsAndTheNoticeBeyondTwentyFivePages) {
  Persons(7);
  context().pageCount = 3;
  EXPECT_EQ(InformationText(context()), "The printout consists of appx. 3 page(s) and covers 7 persons\r\n");
  context().pageCount = 40;
  EXPECT_EQ(InformationText(context()), "The printout consists of appx. 40 page(s) and covers 7 persons\r\n"
                                        "Only the first 25 pages will be shown on the screen.");
  context().printoutType = printout_type::kStatistics;
  context().pageCount = 1;
  EXPECT_EQ(InformationText(context()), "The printout consists of appx. 1 page(s)");
}

TEST_F(PreviewTest, PreviewShowsTwentyFivePagesOneBelowTheOtherAndEstimatesTheRest) {
  Persons(2000);
  SetPreviewScales(context(), 1240);
  const PreviewPages shown = PaintPreview(dc, context(), font);
  EXPECT_EQ(shown.pages, 25);
  const PaperGeometry paper = PreviewPaper(context());
  std::vector<Rect> sheets;
  for (const DrawOp& op : dc.ops()) {
    if (op.kind == DrawOp::Kind::Rectangle) sheets.push_back(op.rect);
  }
  ASSERT_EQ(sheets.size(), 25u);
  EXPECT_EQ(sheets[0], (Rect{20, 20, 20 + paper.width, 20 + paper.height}));
  EXPECT_EQ(sheets[1].top, 20 + paper.height + 20);
  EXPECT_EQ(shown.bottom, sheets.back().bottom);
  EXPECT_GT(context().pageCount, 25);
  EXPECT_EQ(context().pageCount, RoundHalfAway(2000.0 / context().currentItem * 25));
  EXPECT_FALSE(context().previewFlag);
  EXPECT_EQ(context().previewContext, nullptr);
}

TEST_F(PreviewTest, RepaintOfOneLinesStripDrawsOnlyThatStripsTexts) {
  Persons(200);
  context().dataFlags.fill(true);
  SetPreviewScales(context(), 1240);
  const int pages = PaintPreview(dc, context(), font).pages;
  std::vector<DrawOp> full;
  for (const DrawOp& op : dc.ops()) {
    if (op.kind == DrawOp::Kind::DrawText) full.push_back(op);
  }
  ASSERT_GT(full.size(), 100u);
  // The strip of the tenth name on the preview.
  const DrawOp& line = full[9];
  dc.Clear();
  dc.SetClipBox({0, line.rect.top, 2000, line.rect.bottom});
  PaintPreview(dc, context(), font);
  EXPECT_EQ(TextsOf(dc.ops()), std::vector<std::string>{line.text});
  const auto sheets = std::count_if(dc.ops().begin(), dc.ops().end(),
                                    [](const DrawOp& op) { return op.kind == DrawOp::Kind::Rectangle; });
  EXPECT_EQ(sheets, pages);  // the sheets are drawn regardless
}

TEST_F(PreviewTest, SheetsBreakTheirPagesWhereThePaperDoes) {
  // A sheet's lines follow its title frame. With these fonts the lowest line that fits the A4
  // page ends within a few printer pixels of its foot: a frame placed by its position on the
  // screen, rounded at these window widths, would push that line onto the next page.
  struct Case {
    int16_t type;
    int16_t fontHeight;
    int clientWidth;
  };
  const Case cases[] = {
      {printout_type::kPersonSheets, -34, 800},  // 2 printer pixels to spare below the last line
      {printout_type::kPersonSheets, -34, 1240},
      {printout_type::kPersonSheets, -35, 640},  // 5 to spare
      {printout_type::kWorksheets, -11, 1240},   // none to spare
      {printout_type::kWorksheets, -22, 640},    // 2 to spare
  };
  Person& anna = AppendPerson(db, "Anna", false);
  const auto setNotes = [&anna](int lines) {
    std::string notes;
    for (int i = 1; i <= lines; ++i) notes += "note " + std::to_string(i) + "\r\n";
    anna.Slot(kSlotNotes).Set(notes);
  };
  // Printed as Print runs it (printer pixels from the top of the page), then previewed: the
  // preview gives as many pages as the paper, and every page begins with the frame and the
  // name, so the same texts in the same order mean the same page breaks.
  const auto expectPreviewAsPaper = [&](int clientWidth) {
    context().pageTop = context().pageLeft = 0;
    context().horizontalScale = context().verticalScale = 1.0;
    context().lineHeight = PrintLineHeight(font);
    const auto paper = Print();
    std::vector<std::string> printed;
    for (const auto& page : paper) {
      const std::vector<std::string> texts = TextsOf(page);
      printed.insert(printed.end(), texts.begin(), texts.end());
    }
    dc.Clear();
    SetPreviewScales(context(), clientWidth);
    PaintPreview(dc, context(), font);
    EXPECT_EQ(context().pageCount, static_cast<int>(paper.size()));
    EXPECT_EQ(TextsOf(dc.ops()), printed);
    return paper;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", font " << c.fontHeight << ", width " << c.clientWidth);
    SelectionChoice choice;
    choice.printoutType = c.type;
    choice.includeMode = include_mode::kAllPersons;
    ASSERT_TRUE(StartSelectedPrintout(printouts, db, choice, 1, {}));
    font = LogFont::Make(c.fontHeight, 400, "ARIAL");
    // Notes over several pages.
    setNotes(400);
    const auto paper = expectPreviewAsPaper(c.clientWidth);
    ASSERT_GE(paper.size(), 2u);
    // One note less than the first page held: the line after the last note is the lowest that
    // fits the page, and the sheet is one page.
    const std::string lastOnFirst = TextsOf(paper[0]).back();
    ASSERT_EQ(lastOnFirst.rfind("note ", 0), 0u);
    setNotes(std::stoi(lastOnFirst.substr(5)) - 1);
    EXPECT_EQ(expectPreviewAsPaper(c.clientWidth).size(), 1u);
  }
}

TEST_F(PreviewTest, TextFileIsWrittenAndFailuresAreReported) {
  Persons(2);
  const TempFolder dir;
  dir.Write("list.txt", "an older file");
  ASSERT_EQ(WriteTextFile(context(), dir.Path("list.txt")), TextFileResult::Written);
  EXPECT_EQ(dir.ReadText("list.txt"), "\r\n\r\n\tPerson 1\r\n\r\n\tPerson 2");
  EXPECT_FALSE(context().fileFlag);
  EXPECT_EQ(WriteTextFile(context(), dir.Path("no such folder/list.txt")), TextFileResult::NotCreated);
  if (std::filesystem::exists("/dev/full")) {  // a full disk
    EXPECT_EQ(WriteTextFile(context(), "/dev/full"), TextFileResult::NotWritten);
  }
}

}  // namespace
}  // namespace talvikko::test
