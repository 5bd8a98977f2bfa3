// A tree on paper: the page grid and its bound, where each printed page's window on the tree
// lies, the preview of the grid, and the two passes with the names in bold on paper only.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "trees/BoxContent.h"
#include "trees/TreePages.h"
#include "trees/TreePrinting.h"
#include "trees/TreePrintout.h"

namespace talvikko::test {
namespace {

// Checks the way of a tree onto paper: it is laid out in printer pixels, cut into a grid of pages,
// and then each page is drawn through a mapping that shifts its window to the origin, or the whole
// grid is drawn scaled down as a preview. The grid, mapping and preview geometry are tested with
// plain numbers first. The tests on whole trees then lay out once for a recording printer and pass
// that same layout and its print data to the printing and preview calls, whose recorded operations
// are compared.
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kRed{255, 0, 0};
// The page number in the preview, which must stand apart from the red of the names.
constexpr Colour kDarkRed{128, 0, 0};

struct GridCase {
  int treeWidth, treeHeight;
  int across, down;
  // True if the grid had to leave out part of the tree to stay within the bound.
  bool cut;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << "tree " << c.treeWidth << " x " << c.treeHeight; }

class PageGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PageGridTest, IsTheSmallestGridThatCoversTheTreeWithinTheBound) {
  const GridCase c = GetParam();
  // Pages are 1000 x 500, so a tree 1001 wide needs a second page for its last unit, while an
  // empty tree still gets one page.
  const PageGrid grid = CutIntoPages(c.treeWidth, c.treeHeight, 1000, 500);
  EXPECT_EQ(grid.across, c.across);
  EXPECT_EQ(grid.down, c.down);
  EXPECT_EQ(grid.cut, c.cut);
  // Both factors are bounded together: 10 pages across leave 32767 / 10 = 3276 rows.
  EXPECT_LE(grid.PageCount(), kMaxTreePages);
}

INSTANTIATE_TEST_SUITE_P(Trees, PageGridTest,
                         ::testing::Values(GridCase{300, 200, 1, 1, false}, GridCase{0, 0, 1, 1, false},
                                           GridCase{1000, 500, 1, 1, false}, GridCase{1001, 500, 2, 1, false},
                                           GridCase{2500, 501, 3, 2, false},
                                           // 10 pages across and 5000 down: as many rows as fit.
                                           GridCase{10000, 2500000, 10, 3276, true},
                                           // Wider than the bound: the leftmost pages of one row.
                                           GridCase{40000000, 400, 32767, 1, true},
                                           // Just within the bound.
                                           GridCase{1000, 500 * 32767, 1, 32767, false}));

struct MappingCase {
  int across, down, page;
  // Where the tree's own origin falls on the page, so zero or negative: the tree moves left and up
  // to bring a later page into view.
  int originX, originY;
};

void PrintTo(const MappingCase& c, std::ostream* os) {
  *os << "page " << c.page << " of " << c.across << " x " << c.down;
}

class PageMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(PageMappingTest, ShiftsThePageWindowToTheOriginRowByRow) {
  const MappingCase c = GetParam();
  // Pages are numbered from 1, across first and then down. Page 6 of 3 x 2 has 5 pages before it,
  // which is one full row and two pages: the shift is -2 x 1000 across and -1 x 500 down.
  const PageGrid grid{1000, 500, c.across, c.down, false};
  const TreeMapping mapping = PageMapping(grid, c.page);
  EXPECT_EQ(mapping.originX, c.originX);
  EXPECT_EQ(mapping.originY, c.originY);
  // The layout is already in printer pixels, so a printed page is only shifted, never scaled.
  EXPECT_EQ(mapping.scaleX, 1.0);
  EXPECT_EQ(mapping.scaleY, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageMappingTest,
                         ::testing::Values(MappingCase{1, 1, 1, 0, 0}, MappingCase{2, 1, 1, 0, 0},
                                           MappingCase{2, 1, 2, -1000, 0},
                                           // Page 4 of 3 x 2 is the first of the second row.
                                           MappingCase{3, 2, 4, 0, -500}, MappingCase{3, 2, 3, -2000, 0},
                                           MappingCase{3, 2, 6, -2000, -500}));

TEST(PagePreviewTest, FitsTheGridInMillimetreProportionsAndCentresItWithItsShadow) {
  // Pages of 100 x 50 mm at 10 pixels per mm, two across, in a client area of 640 x 480.
  const PageGrid grid{1000, 500, 2, 1, false};
  // The grid is 200 x 50 mm, four times as wide as high, so the width decides: 600 across gives
  // 150 down.
  const PagePreview preview = PreviewOfGrid(grid, {640, 480}, 10.0, 10.0);
  EXPECT_EQ(preview.width, 600);
  EXPECT_EQ(preview.height, 150);
  // The shadow is 10 wide and is centred together with the grid: (640 - 600 - 10) / 2 = 15 across
  // and (480 - 150 - 10) / 2 = 160 down.
  EXPECT_EQ(preview.originX, 15);
  EXPECT_EQ(preview.originY, 160);
  EXPECT_DOUBLE_EQ(preview.scaleX, 0.3);
  EXPECT_DOUBLE_EQ(preview.scaleY, 0.3);
  EXPECT_EQ(PreviewPageRectangle(grid, preview, 1, 1), (Rect{15, 160, 315, 310}));
  // The row comes before the column in the arguments, so this is the second page across. It shares
  // the edge at 315 with the first page.
  EXPECT_EQ(PreviewPageRectangle(grid, preview, 1, 2), (Rect{315, 160, 615, 310}));
  const PreviewShadow shadow = PreviewShadowOf(grid, preview);
  // Both strips start 10 in from the grid's corner, and only the bottom one covers the corner
  // where they meet, so they do not overlap.
  EXPECT_EQ(shadow.bottom, (Rect{25, 310, 625, 320}));
  EXPECT_EQ(shadow.right, (Rect{615, 170, 625, 310}));
}

// The sizes must stop at 0 when the client area is too small, and not turn negative.
TEST(PagePreviewTest, AClientAreaWithoutRoomShowsAnEmptyGrid) {
  const PagePreview preview = PreviewOfGrid({1000, 500, 2, 1, false}, {30, 30}, 10.0, 10.0);
  EXPECT_EQ(preview.width, 0);
  EXPECT_EQ(preview.height, 0);
}

// Paper of 100 x 100 mm at 10 pixels per mm; the tree font's "M" is 5 x 10 pixels there.
class TreePaperTest : public TreeTest {
 protected:
  // The counterpart of Lay for paper: text is measured on the printer, and the metrics, page grid
  // and tree size are left in print while extent stays untouched. Persons, flags and font must be
  // set before the call.
  void LayForPaper(int proband, TreeKind kind, int limit) {
    layout = std::make_unique<TreeLayout>(db, kind, flags);
    built = Build(P(proband), limit, *layout);
    root = &layout->Root();
    print = LayOutForPrinter(*layout, printer, font);
  }

  // A proband and a line of descendants, every name 40 characters (200 pixels) wide.
  std::vector<int> LineOfDescendants(int generations) {
    std::vector<int> line;
    for (int g = 0; g < generations; ++g) {
      std::string name = "Generation " + std::to_string(g);
      // Equal lengths give columns of equal width, which keeps the expected x positions simple;
      // the generation number at the front keeps the names distinct.
      name.resize(40, '.');
      line.push_back(AddPerson(name));
      // The person at index g is the only child of the one before, so it lands on level g + 1.
      if (g > 0) AddFamily(line[g - 1], 0, {line[g]});
    }
    return line;
  }

  std::string NameOf(int person) { return ItemText(P(person), kNameItem, true); }

  // The drawn texts, each with where and in which font and colour.
  std::vector<DrawOp> TextOps(const RecordingDC& dc) const {
    std::vector<DrawOp> ops;
    for (const DrawOp& op : dc.ops())
      if (op.kind == DrawOp::Kind::TextOut) ops.push_back(op);
    return ops;
  }

  RecordingDC printer{RecordingDC::Caps{100, 100, 1000, 1000, 254}};
  // Kept apart from the printer that measures, so that the recorded operations are those of the
  // printed page alone.
  RecordingDC page{RecordingDC::Caps{100, 100, 1000, 1000, 254}};
  TreePrintLayout print;
};

TEST_F(TreePaperTest, LaysOutInMillimetresOfThePrinterOnPagesLessAnM) {
  const std::vector<int> line = LineOfDescendants(2);
  LayForPaper(line[0], TreeKind::Descendant, 99);
  EXPECT_DOUBLE_EQ(print.pixelsPerMmAcross, 10.0);
  EXPECT_EQ(print.metrics.leftMargin, 100);
  EXPECT_EQ(print.metrics.columnSpacing, 100);
  EXPECT_EQ(print.metrics.bracketGap, 50);
  EXPECT_EQ(print.metrics.stubInset, 9);
  EXPECT_EQ(layout->Column(2), 100 + 200 + 100);
  EXPECT_EQ(root->top, 100);
  // One "M" is taken off the paper in each direction: 1000 - 5 across and 1000 - 10 down.
  EXPECT_EQ(print.grid.pageWidth, 995);
  EXPECT_EQ(print.grid.pageHeight, 990);
  // Two columns of 200, the margin of 100 and one spacing of 100; there is no margin on the right.
  EXPECT_EQ(print.treeWidth, 600);
  EXPECT_EQ(print.grid.PageCount(), 1);
}

TEST_F(TreePaperTest, AOnePageTreeIsOnePageNumberedOneInThePreviewAndOnePrintedPage) {
  const int proband = AddPerson("Pa");
  LayForPaper(proband, TreeKind::Ancestor, 99);
  ASSERT_EQ(print.grid.across, 1);
  ASSERT_EQ(print.grid.down, 1);
  const TreePrintout printout(*layout, print, font);
  EXPECT_TRUE(printout.WantsPrintDialog());
  EXPECT_EQ(printout.Title(), "tree-print");
  EXPECT_EQ(printout.PageCount(), 1);
  EXPECT_TRUE(printout.HasPage(1));
  EXPECT_FALSE(printout.HasPage(2));

  RecordingDC screen;
  const PagePreview preview = PreviewOfGrid(print.grid, {640, 480}, print.pixelsPerMmAcross, print.pixelsPerMmDown);
  DrawTreePreview(screen, *layout, print, preview, font);
  std::vector<std::string> pages;
  for (const DrawOp& op : screen.ops()) {
    if (op.kind == DrawOp::Kind::Rectangle) pages.push_back(op.ToString());
  }
  const Rect frame = PreviewPageRectangle(print.grid, preview, 1, 1);
  // Exactly one rectangle may be drawn, so a single page is shown as a grid of one and not as a
  // special case.
  EXPECT_EQ(pages, (std::vector<std::string>{DrawOp{DrawOp::Kind::Rectangle, frame}.ToString()}));
  // The number in three characters at the page's top-left corner, cut at the page's edges.
  const auto number = std::find_if(screen.ops().begin(), screen.ops().end(),
                                   [](const DrawOp& op) { return op.kind == DrawOp::Kind::DrawText; });
  ASSERT_NE(number, screen.ops().end());
  EXPECT_EQ(number->text, "  1");
  EXPECT_EQ(number->rect, frame);
  // Left alignment has no bit of its own in the DrawText flags, so it can only be seen from the
  // absence of centre and right. Without the no-clip flag the text is cut at the rectangle.
  EXPECT_EQ(number->format & (kDtSingleLine | kDtNoClip | kDtCenter | kDtRight), kDtSingleLine);
  EXPECT_EQ(number->textColour, kDarkRed);
}

TEST_F(TreePaperTest, PageTwoOfTwoAcrossIsTheRightHalfShiftedLeftByOnePageWidth) {
  const std::vector<int> line = LineOfDescendants(5);  // 100 + 5 x 200 + 4 x 100 = 1500 wide
  LayForPaper(line[0], TreeKind::Descendant, 99);
  ASSERT_EQ(print.grid.across, 2);
  ASSERT_EQ(print.grid.down, 1);
  TreePrintout printout(*layout, print, font);
  EXPECT_EQ(printout.PageCount(), 2);

  // Page 2 is printed before page 1, which shows that a page does not depend on the ones before
  // it.
  printout.PrintPage(2, page);
  const int pageWidth = print.grid.pageWidth;
  std::vector<std::string> shown;
  for (const DrawOp& op : TextOps(page)) {
    const auto node = std::find_if(line.begin(), line.end(), [&](int p) { return NameOf(p) == op.text; });
    ASSERT_NE(node, line.end()) << op.text;
    const int level = static_cast<int>(node - line.begin()) + 1;
    EXPECT_EQ(op.rect.left, layout->Column(level) - pageWidth) << op.text;
    // Names left of the page may still be sent to the context at negative positions; only those
    // starting on the page are counted. The third name ends at 900, before the edge at 995, so no
    // name lies across two pages.
    if (op.rect.left >= 0) shown.push_back(op.text);
  }
  // Of the columns at 100, 400, 700, 1000 and 1300 the last two lie right of the edge at 995.
  EXPECT_EQ(shown, (std::vector<std::string>{NameOf(line[3]), NameOf(line[4])}));

  // Otherwise the first text found below would still be one from page 2.
  page.Clear();
  printout.PrintPage(1, page);
  const std::vector<DrawOp> first = TextOps(page);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().text, NameOf(line[0]));
  EXPECT_EQ(first.front().rect.left, print.metrics.leftMargin);
}

TEST_F(TreePaperTest, NamesAreBoldOnPaperAndNormalInThePreviewAndTheFontIsGivenBack) {
  flags[1] = true;  // birth dates
  const int proband = AddPerson("Pa");
  P(proband).Event(kBirth).SetDate("1900");
  AddFamily(AddPerson("Father"), 0, {proband});
  LogFont chosen = font;
  chosen.weight = 700;  // a bold font chosen by the user: measured as chosen, printed in two weights
  font = chosen;
  LayForPaper(proband, TreeKind::Ancestor, 99);

  const LogFont before = page.font();
  PrintTreePage(page, *layout, print, 1, font);
  EXPECT_EQ(page.font(), before);
  // Both weights must be made on copies, since the caller's font is also the one used for the
  // preview below.
  EXPECT_EQ(font, chosen);
  int names = 0, dates = 0;
  for (const DrawOp& op : TextOps(page)) {
    const bool isName = op.text == "Pa" || op.text == "Father";
    (isName ? names : dates) += 1;
    EXPECT_EQ(op.font.weight, isName ? 700 : 400) << op.text;
    EXPECT_EQ(op.font.height, font.height) << op.text;
  }
  // The counts make sure the loop has seen both passes; the father has no birth date, so there is
  // one date.
  EXPECT_EQ(names, 2);
  EXPECT_EQ(dates, 1);
  EXPECT_TRUE(std::any_of(page.ops().begin(), page.ops().end(),
                          [](const DrawOp& op) { return op.kind == DrawOp::Kind::Line; }));

  RecordingDC screen;
  const PagePreview preview = PreviewOfGrid(print.grid, {640, 480}, print.pixelsPerMmAcross, print.pixelsPerMmDown);
  const LogFont screenBefore = screen.font();
  DrawTreePreview(screen, *layout, print, preview, font);
  EXPECT_EQ(screen.font(), screenBefore);
  // The preview uses the normal weight even though the chosen font is bold, and tells names from
  // data by colour instead. The font is scaled by the vertical scale.
  for (const DrawOp& op : TextOps(screen)) {
    const bool isName = op.text == "Pa" || op.text == "Father";
    EXPECT_EQ(op.font.weight, 400) << op.text;
    EXPECT_EQ(op.font.height, ScaledFont(font, preview.scaleY).height) << op.text;
    EXPECT_EQ(op.textColour, isName ? kRed : kNavy) << op.text;
  }
}

TEST_F(TreePaperTest, ACutGridShowsOnlyThePartOfTheTreeThatIsPrinted) {
  // Pages of 550 x 100 pixels beside a font 900 high: 900 grandchildren one below the other
  // need far more pages than can be numbered, and the grid keeps its first rows.
  font = LogFont::Make(-900, 400, "ARIAL");
  const int proband = AddPerson("Pa");
  std::vector<int> children;
  // A family holds a limited number of children, so the 900 boxes of the last column are spread
  // over 30 families.
  for (int c = 0; c < 30; ++c) {
    std::vector<int> grandchildren;
    for (int g = 0; g < 30; ++g) grandchildren.push_back(AddPerson("Grandchild"));
    children.push_back(AddPerson("Child"));
    AddFamily(children.back(), 0, grandchildren);
  }
  AddFamily(proband, 0, children);
  LayForPaper(proband, TreeKind::Descendant, 99);
  ASSERT_TRUE(print.grid.cut);
  // Each grandchild takes 1800, about 1620000 in all. The tree is 7950 wide, which is 15 pages, so
  // 32767 / 15 = 2184 rows remain and cover 218400.
  ASSERT_LT(static_cast<int64_t>(print.grid.down) * print.grid.pageHeight, print.treeHeight / 4);

  RecordingDC screen;
  const Rect before = screen.ClipBox();
  const PagePreview preview = PreviewOfGrid(print.grid, {640, 480}, print.pixelsPerMmAcross, print.pixelsPerMmDown);
  DrawTreePreview(screen, *layout, print, preview, font);
  EXPECT_EQ(screen.ClipBox(), before);
  const Rect first = PreviewPageRectangle(print.grid, preview, 1, 1);
  const Rect last = PreviewPageRectangle(print.grid, preview, print.grid.down, print.grid.across);
  // From the top-left corner of the first page to the bottom-right corner of the last: the area to
  // which the tree must be clipped while it is drawn.
  const Rect pages{first.left, first.top, last.right, last.bottom};
  // There must be room below the pages, or the rest of the tree would be out of sight even without
  // the clipping.
  ASSERT_LT(pages.bottom, 480);
  int names = 0;
  for (const DrawOp& op : screen.ops()) {
    if (op.kind == DrawOp::Kind::Rectangle) {
      // The pages are drawn before the clipping is set or after it is lifted, so their frames are
      // not cut.
      EXPECT_EQ(op.clip, before) << "the pages themselves";
    }
    if (op.kind != DrawOp::Kind::TextOut && op.kind != DrawOp::Kind::Line) continue;
    EXPECT_EQ(op.clip, pages) << op.ToString();
    names += op.kind == DrawOp::Kind::TextOut && op.rect.top < pages.bottom ? 1 : 0;
  }
  // The clip alone would also be right for a preview that draws nothing on its pages, so at least
  // one name has to start above their lower edge.
  EXPECT_GT(names, 0);
}

// BoxContent gives no line for an empty name, but the pass without names always starts one line
// below the top of the box. The date therefore keeps its distance, as if a name stood above it.
TEST_F(TreePaperTest, APersonWithoutANameKeepsAnEmptyFirstLineOnPaper) {
  flags[1] = true;
  const int proband = AddPerson("");
  P(proband).Event(kBirth).SetDate("1900");
  LayForPaper(proband, TreeKind::Ancestor, 99);
  PrintTreePage(page, *layout, print, 1, font);
  const std::vector<DrawOp> texts = TextOps(page);
  ASSERT_EQ(texts.size(), 1u);
  // Page 1 has no shift, so the position on paper equals the one in the layout.
  EXPECT_EQ(texts[0].rect.top, root->top + root->lineHeight);
}

}  // namespace
}  // namespace talvikko::test
