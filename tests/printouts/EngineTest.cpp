// The print engine on the recording context: the page header, the page-break rule and the
// continuation of a cut item, the preview limit, the area being repainted, the text file.

#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "printouts/PageLayout.h"
#include "printouts/PrintList.h"

namespace talvikko::test {
namespace {

// A list of items that are nothing but a count.
class CountedList final : public PrintList {
 public:
  explicit CountedList(int count) : count_(count) {}
  int count() const override { return count_; }

 private:
  int count_;
};

// Item i has lines[i - 1] lines; line j of item i reads "i.j" at 15 mm.
class LinesLayout final : public ListLayout {
 public:
  explicit LinesLayout(std::vector<int> lines) : lines_(std::move(lines)) {}

 protected:
  void StartPage(ListPrintout& p, int page) override { p.DrawPageHeader(page); }
  bool ProduceItem(ListPrintout& p, int item) override {
    for (int j = 1; j <= lines_[static_cast<std::size_t>(item - 1)]; ++j) {
      // The line is asked for before its text is written, so nothing is drawn once the page has no
      // room.
      if (!p.NextLine()) return false;
      p.WriteText(p.MmX(15), std::to_string(item) + "." + std::to_string(j));
    }
    return true;
  }

 private:
  std::vector<int> lines_;
};

class EngineTest : public PrintoutTest {
 protected:
  // Must be called before Run, which takes the lines from here. The context holds only a plain
  // pointer to the list, so the fixture owns the list and keeps it alive while a printout uses it.
  void Items(std::vector<int> lines) {
    list = std::make_unique<CountedList>(static_cast<int>(lines.size()));
    context().printList = list.get();
    layoutLines = std::move(lines);
  }
  std::unique_ptr<ListPrintout> Run() {
    // The layout gets a copy of the lines, so a test can make several printouts of the same items,
    // such as one on paper and then previews. They share the context, whose flags apply to
    // whichever runs next.
    return std::make_unique<ListPrintout>(context(), font, std::make_unique<LinesLayout>(layoutLines));
  }
  std::vector<std::vector<DrawOp>> PrintAll() { return Print(*Run()); }

  std::unique_ptr<CountedList> list;
  std::vector<int> layoutLines;
};

TEST_F(EngineTest, WithoutHeaderFlagsTheFirstLineIsAtThePageTop) {
  Items({2});
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 1u);
  // The entries give the position and then the text. 15 mm are 150 units plus the offset of 1,
  // which makes 151, and the second line is 60 units further down.
  EXPECT_EQ(Placed(pages[0]), (std::vector<std::string>{"151,0 1.1", "151,60 1.2"}));
}

TEST_F(EngineTest, DateAloneStandsAtTenMillimetresAndContentTwoLinesLower) {
  context().headerFlags[kDateHeader] = true;
  Items({1});
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Placed(pages[0]), (std::vector<std::string>{"101,0 22 Mar 1955", "151,120 1.1"}));
  EXPECT_EQ(pages[0][0].format, kDtSingleLine | kDtLeft);
}

TEST_F(EngineTest, HeaderLineHoldsDateLeftPageNumberRightAndTitleCentredInBold) {
  context().headerFlags = {true, true, true};
  context().printoutType = printout_type::kPersonList;
  context().includeMode = include_mode::kAllPersons;
  // The header and the empty line under it leave 14 of the 16 lines, so the first item fills a
  // page exactly and the second brings the page number to 2.
  Items({14, 1});
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 2u);
  for (int page = 1; page <= 2; ++page) {
    const auto& ops = pages[static_cast<std::size_t>(page - 1)];
    ASSERT_GE(ops.size(), 3u);
    const Rect headerLine{101, 0, 901, kLine};  // 10 mm in from each edge of the printable area
    EXPECT_EQ(ops[1].text, "Page " + std::to_string(page));
    EXPECT_EQ(ops[1].rect, headerLine);
    EXPECT_EQ(ops[1].format, kDtSingleLine | kDtRight);
    EXPECT_EQ(ops[2].text, "Person-list for all persons");
    EXPECT_EQ(ops[2].format, kDtSingleLine | kDtCenter);
    EXPECT_EQ(ops[2].font.weight, 700);
    // On the second page the date is drawn after the first page's bold title, so this also shows
    // that the bold font does not stay selected.
    EXPECT_EQ(ops[0].font.weight, 400);
  }
}

TEST_F(EngineTest, ItemCutByThePageBreakGoesOnFromItsFirstUndrawnLine) {
  Items({10, 10});  // 16 lines fit a page
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(TextsOf(pages[0]).back(), "2.6");
  EXPECT_EQ(Placed(pages[1]), (std::vector<std::string>{"151,0 2.7", "151,60 2.8", "151,120 2.9", "151,180 2.10"}));
}

TEST_F(EngineTest, ItemTallerThanAPageSpansAsManyPagesAsItNeeds) {
  context().headerFlags[kPageNumberHeader] = true;  // 14 lines a page
  // At 14 lines a page the 40 lines split into 1 to 14, 15 to 28 and 29 to 40. Each page begins
  // with the text of the page number, so the first line of the item has index 1, and the last page
  // has 1 + 12 texts.
  Items({40});
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::string> first = TextsOf(pages[1]);
  EXPECT_EQ(first[1], "1.15");
  EXPECT_EQ(first.back(), "1.28");
  EXPECT_EQ(TextsOf(pages[2]).back(), "1.40");
  EXPECT_EQ(TextsOf(pages[2]).size(), 1u + 12u);
}

TEST_F(EngineTest, PreviewStopsAtPageTwentyFiveWhilePrintingProducesEveryPage) {
  Items(std::vector<int>(30, 20));  // 600 lines: 38 pages of 16
  EXPECT_EQ(PrintAll().size(), 38u);

  context().previewFlag = true;
  context().previewContext = &dc;
  auto preview = Run();
  preview->StartPrinting();
  // The limit of 100 in the loop only keeps the test from running forever if the preview never
  // reports its end.
  int pages = 0;
  while (preview->MorePagesFollow() && pages < 100) preview->RenderPage(++pages);
  EXPECT_EQ(pages, ListPrintout::kPreviewPages);
  EXPECT_EQ(context().currentItem, 21);  // items 1-20 fill 25 pages exactly; 21 stopped it
}

TEST_F(EngineTest, PreviewBreaksItsPagesWhereThePaperDoes) {
  Items({40});  // 16 lines a printed page
  // Printed before the preview flag is set, because both kinds of printout read the same context.
  const auto paper = PrintAll();
  ASSERT_EQ(paper.size(), 3u);
  context().previewFlag = true;
  context().previewContext = &dc;
  // Scales at which a line's height rounds up or down on the screen.
  for (const double scale : {0.175, 0.33, 0.5, 0.79}) {
    // A line of 60 units becomes 10.5, 19.8, 30 or 47.4 at these scales. If the break followed the
    // rounded heights, the error would add up over 16 lines and a page could hold another number
    // of lines than on paper.
    context().horizontalScale = context().verticalScale = scale;
    auto preview = Run();
    preview->StartPrinting();
    std::size_t pages = 0;
    while (preview->MorePagesFollow() && pages < 10) {
      // The context collects the drawing of all pages, so it is emptied to compare one page at a
      // time.
      dc.Clear();
      preview->RenderPage(static_cast<int>(++pages));
      // Stops the test before a surplus preview page would read past the end of the printed ones.
      ASSERT_LE(pages, paper.size()) << scale;
      EXPECT_EQ(TextsOf(dc.ops()), TextsOf(paper[pages - 1])) << scale << " page " << pages;
    }
    EXPECT_EQ(pages, paper.size()) << scale;
  }
}

TEST_F(EngineTest, OnlyTheLinesThatMeetTheRepaintedAreaDrawTheirTexts) {
  context().headerFlags[kDateHeader] = true;
  Items({5});
  dc.SetClipBox({0, 2 * kLine + 10, 1000, 3 * kLine + 10});  // the first and second content line
  const auto pages = PrintAll();
  EXPECT_EQ(TextsOf(pages[0]), (std::vector<std::string>{"1.1", "1.2"}));
}

TEST_F(EngineTest, TextPastTheRightEndIsCutOnPaperAndWholeInTheFile) {
  class WideLayout final : public ListLayout {
   protected:
    void StartPage(ListPrintout&, int) override {}
    bool ProduceItem(ListPrintout& p, int) override {
      if (!p.NextLine()) return false;
      // 80 mm is at 801, inside the right end of 901, so this text is drawn and cut there. The
      // next one at 95 mm would begin at 951, past the end, and is left out on paper. In the text
      // file positions do not count, so both appear.
      p.WriteText(p.MmX(80), "a text running past the right end");
      p.WriteText(p.MmX(95), "beyond");
      return true;
    }
  };
  Items({1});
  ListPrintout printout(context(), font, std::make_unique<WideLayout>());
  const auto pages = Print(printout);
  ASSERT_EQ(TextsOf(pages[0]), std::vector<std::string>{"a text running past the right end"});
  const DrawOp& drawn = pages[0][0];
  EXPECT_EQ(drawn.rect, (Rect{801, 0, 901, kLine}));  // cut 10 mm before the right edge
  // Without this flag the rectangle also clips the text, which is what does the cutting.
  EXPECT_EQ(drawn.format & kDtNoClip, 0u);

  std::ostringstream out;
  context().fileFlag = true;
  context().textFile = &out;
  ListPrintout file(context(), font, std::make_unique<WideLayout>());
  while (file.MorePagesFollow()) file.RenderPage(1);
  EXPECT_EQ(out.str(), "\r\n\ta text running past the right end\tbeyond");
}

TEST_F(EngineTest, TextFileHasALineBreakBeforeEachLineAndATabBeforeEachText) {
  // All three header parts are switched on, yet the expected text has only the lines of the items:
  // a text file gets no page header.
  context().headerFlags = {true, true, true};
  Items({2, 1});
  std::ostringstream out;
  context().fileFlag = true;
  context().textFile = &out;
  auto file = Run();
  file->RenderPage(1);
  EXPECT_FALSE(file->MorePagesFollow());  // a list is written in one go
  EXPECT_EQ(out.str(), "\r\n\t1.1\r\n\t1.2\r\n\t2.1");
}

TEST_F(EngineTest, TextFileIsInUtf8) {
  class NamesLayout final : public ListLayout {
   protected:
    void StartPage(ListPrintout&, int) override {}
    bool ProduceItem(ListPrintout& p, int) override {
      p.NextLine();
      // The bytes are read as Windows-1252, which the last one shows: 0x86 is a dagger there,
      // U+2020, and becomes the three bytes E2 80 A0. The letters EB and F8 become two bytes each.
      p.WriteText(0, "Anne Bront\xEB, S\xF8ren \x86");  // as the records hold them
      return true;
    }
  };
  Items({1});
  std::ostringstream out;
  context().fileFlag = true;
  context().textFile = &out;
  ListPrintout file(context(), font, std::make_unique<NamesLayout>());
  while (file.MorePagesFollow()) file.RenderPage(1);
  EXPECT_EQ(out.str(), "\r\n\tAnne Bront\xC3\xAB, S\xC3\xB8ren \xE2\x80\xA0");
}

TEST_F(EngineTest, EmptyListGivesOnePageWithItsHeader) {
  context().headerFlags[kPageNumberHeader] = true;
  // With no item to ask for a page, the first one must still come out, so that the printout is not
  // empty.
  Items({});
  const auto pages = PrintAll();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(TextsOf(pages[0]), std::vector<std::string>{"Page 1"});
}

TEST_F(EngineTest, FontTallerThanThePageEndsThePrintoutInsteadOfGivingEndlessPages) {
  context().headerFlags[kPageNumberHeader] = true;
  context().lineHeight = 600;  // the header and its empty line fill the page
  Items({3});
  const auto pages = PrintAll();
  // None of the three items ever gets a line, so each further page would be as fruitless as the
  // one before. The printout gives up after the second.
  EXPECT_EQ(pages.size(), 2u);
}

// The values are chosen to fall on halves: 2.5 and 4.5 must give 3 and 5, where rounding to even
// would give 2 and 4. Lengths are rounded first, and only then are the page offset and the 1
// added.
TEST(PrintGeometry, MillimetresRoundHalvesAwayFromZeroAndAddTheOffsets) {
  PrintContext c;
  c.ph = 2.5;
  c.pv = 0.5;
  c.pageLeft = 20;
  c.pageTop = 100;
  c.horizontalScale = 1.0;
  c.verticalScale = 3.0;
  ListPrintout p(c, LogFont{});
  EXPECT_EQ(p.MmWidth(1), 3);  // 2.5
  EXPECT_EQ(p.MmX(1), 3 + 20 + 1);
  EXPECT_EQ(p.MmHeight(1), 2);  // 1.5
  // 3 mm * 0.5 * 3.0 is 4.5, which becomes 5 before the offsets.
  EXPECT_EQ(p.MmY(3), 5 + 100 + 1);  // 4.5
  EXPECT_EQ(p.DeviceLength(5), 15);
  // The line height is 1.2 times the font's height without its sign: 42 * 1.2 is 50.4 and 45 * 1.2
  // is 54.
  EXPECT_EQ(PrintLineHeight(LogFont::Make(-42, 400, "ARIAL")), 50);  // 50.4
  EXPECT_EQ(PrintLineHeight(LogFont::Make(-45, 400, "ARIAL")), 54);  // 54.0
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
}

}  // namespace
}  // namespace talvikko::test
