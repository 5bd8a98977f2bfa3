// The two placement passes, the columns and the size of the tree, checked position by position.

#include <algorithm>
#include <optional>
#include <vector>

#include "TreeFixture.h"

namespace talvikko::test {
namespace {

// Lays out small family trees and compares tops, heights, columns and extents with figures that
// can be worked out by hand. A test adds its persons and families, changes font or flags if it
// needs to, and only then calls Lay, because the boxes are measured at that moment; the lookups by
// person read the result. In the fixture's font a one-line box is 20 high, and the tree starts 10
// from the top and from the left. Some tests call a single step of the layout directly instead.
class PlacementTest : public TreeTest {
 protected:
  int Top(int person) const { return NodeOf(person).top; }
  // The height includes the blank line, so this is where the next box of the same column may
  // start.
  int Bottom(int person) const { return NodeOf(person).top + NodeOf(person).height; }
};

// Three generations of ancestors, every box one line: 20 units with its blank line.
TEST_F(PlacementTest, AncestorStandsLevelWithFatherAndMotherBelowFathersWholeLine) {
  const int proband = AddPerson("Proband");
  const int father = AddPerson("Fa");
  const int mother = AddPerson("Mother", false);
  const int fatherFather = AddPerson("Gfa");
  const int fatherMother = AddPerson("G", false);
  const int motherFather = AddPerson("Gmf");
  const int motherMother = AddPerson("Grandmother", false);
  AddFamily(father, mother, {proband});
  AddFamily(fatherFather, fatherMother, {father});
  AddFamily(motherFather, motherMother, {mother});

  Lay(proband, TreeKind::Ancestor, 3);
  const std::vector<std::pair<int, int>> tops{{proband, 10},      {father, 10},      {fatherFather, 10},
                                              {fatherMother, 30}, {mother, 50},      {motherFather, 50},
                                              {motherMother, 70}};
  for (auto [person, top] : tops) EXPECT_EQ(Top(person), top) << "person " << person;
  EXPECT_EQ(Top(mother), Bottom(fatherMother));
  for (int person : {proband, father, mother}) EXPECT_EQ(NodeOf(person).height, 2 * kLine);

  // The oldest generation at the left, each column as wide as its widest name.
  EXPECT_EQ(layout->column, (std::vector<int>{175, 105, 10}));
  // The columns are 55, 30 and 35 wide with 40 between them: 10 + 55 + 40 = 105, then 105 + 30 +
  // 40 = 175 for the proband, whose name ends at 210.
  EXPECT_EQ(extent.width, 175 + 7 * kCharWidth);
  EXPECT_EQ(extent.height, 90);
}

TEST_F(PlacementTest, SecondChildMovesUpUnderTheFirstChildsBox) {
  const int proband = AddPerson("Pa");
  const int first = AddPerson("C1");
  const int second = AddPerson("C2");
  const int grandchild = AddPerson("G1");
  const int great1 = AddPerson("H1");
  const int great2 = AddPerson("H2");
  AddFamily(proband, 0, {first, second});
  AddFamily(first, 0, {grandchild});
  AddFamily(grandchild, 0, {great1, great2});

  Lay(proband, TreeKind::Descendant, 4);
  const std::vector<std::pair<int, int>> tops{{proband, 10}, {first, 10},  {grandchild, 10},
                                              {great1, 10},  {great2, 30}, {second, 30}};
  for (auto [person, top] : tops) EXPECT_EQ(Top(person), top) << "person " << person;
  EXPECT_EQ(Top(second), Bottom(first));
  EXPECT_LT(Top(second), Bottom(great2));
  EXPECT_EQ(extent.height, 50);

  // Pass 1 alone keeps the second child below everything in the deeper columns.
  std::fill(layout->nextFree.begin(), layout->nextFree.end(), 0);
  // Place measures through the context and does not choose a font itself, so the tree's font has
  // to be selected around this direct call.
  const SelectedFont selected(dc, font);
  Place(*root, 0, *layout, dc);
  // The two boxes of the deepest column take 0 to 20 and 20 to 40, and pass 1 starts a box below
  // the next free position of its own and all deeper levels.
  EXPECT_EQ(Top(second), 40);
}

// The grandchild's column is free from the top, but it may not rise above the place its
// parent was offered below the first child, or the parent would follow it over that child.
TEST_F(PlacementTest, FirstSubNodeStaysBelowThePlaceOfferedToItsParent) {
  const int proband = AddPerson("Pa");
  const int first = AddPerson("C1");
  const int second = AddPerson("C2");
  const int grandchild = AddPerson("G2");
  AddFamily(proband, 0, {first, second});
  AddFamily(second, 0, {grandchild});

  Lay(proband, TreeKind::Descendant, 3);
  EXPECT_EQ(Top(first), 10);
  EXPECT_EQ(Top(second), 30);
  // Column 3 is free from 10, but the second child was offered 30. At 10 the grandchild would pull
  // its parent up to 10 as well, over the first child, which covers 10 to 30.
  EXPECT_EQ(Top(grandchild), 30);
}

TEST_F(PlacementTest, BoxHeightCountsItsLinesAndTheBlankLine) {
  font = LogFont::Make(-11, 400, "ARIAL");  // 6 wide, 11 high: the middle rounds down
  flags[1] = flags[5] = true;
  const int proband = AddPerson("Pa");
  P(proband).Event(kBirth).SetDate("1900");
  P(proband).Event(kDeath).SetDate("1950");
  const int child = AddPerson("Ch");
  AddFamily(proband, 0, {child});

  const TreeNode& r = Lay(proband, TreeKind::Descendant, 2);
  EXPECT_EQ(r.lineHeight, 11);
  // Name, birth and death are three lines, and the blank line makes four.
  EXPECT_EQ(r.height, 4 * 11);
  EXPECT_EQ(r.top, 10);
  // The middle belongs to the first line, not to the whole box: 10 + 11 / 2 = 15 in integer
  // division.
  EXPECT_EQ(r.midY, 15);
  EXPECT_EQ(r.nameWidth, 2 * 6);
  EXPECT_EQ(layout->column[1], 10 + 6 * 6 + 40);  // the marked date "\x83 1900" is the widest line
  EXPECT_EQ(NodeOf(child).height, 2 * 11);
}

TEST_F(PlacementTest, BoxWithoutLinesTakesNoRoom) {
  const int proband = AddPerson("Pa");
  const int nameless = AddPerson("");
  const int child = AddPerson("Ch");
  AddFamily(proband, 0, {nameless, child});
  Lay(proband, TreeKind::Descendant, 2);
  // Without lines there is no line height either, so even the blank line counts for nothing and
  // the next free position stays at 10 for the sibling.
  EXPECT_EQ(NodeOf(nameless).height, 0);
  EXPECT_EQ(Top(nameless), 10);
  EXPECT_EQ(Top(child), 10);
}

// One family holds kMaxChildren children, so two marriages are needed for 72 boxes in one column.
// Each box is 2000 high, which puts the last top at 142010, and "Child" at 30000 a character is
// 150000 wide.
TEST_F(PlacementTest, PositionsAndColumnsGoBeyondSixteenBits) {
  font.height = -1000;
  font.width = 30000;
  const int proband = AddPerson("Pa");
  for (int f = 0; f < 2; ++f) {
    std::vector<int> children;
    for (int c = 0; c < kMaxChildren; ++c) children.push_back(AddPerson("Child"));
    AddFamily(proband, 0, children);
  }
  const TreeNode& r = Lay(proband, TreeKind::Descendant, 2);
  ASSERT_EQ(SubNodesOf(r).size(), 72u);
  EXPECT_EQ(SubNodesOf(r).back()->top, 10 + 71 * 2000);
  EXPECT_EQ(extent.height, 10 + 72 * 2000);
  EXPECT_EQ(layout->column[1], 10 + 60000 + 40);
  EXPECT_EQ(extent.width, 10 + 60000 + 40 + 150000);
}

TEST_F(PlacementTest, LayingOutMeasuresInTheGivenFontAndRestoresTheContexts) {
  const LogFont before = LogFont::Make(-30, 700, "ARIAL");
  dc.SelectFont(before);
  Lay(AddPerson("Pa"), TreeKind::Ancestor, 2);
  // The font selected beforehand is 30 high, so a line height of 10 proves that the given font was
  // the one measured.
  EXPECT_EQ(root->lineHeight, kLine);
  EXPECT_EQ(dc.font(), before);
}

// An empty result tells the caller that this box has no say in where its parent goes. The box
// itself is still moved, as the middle and the next free position show for both values.
TEST_F(PlacementTest, SetTopDecidesOnlyForAnAlignedBox) {
  Lay(AddPerson("Pa"), TreeKind::Descendant, 1);
  for (bool notAligned : {false, true}) {
    root->notAligned = notAligned;
    const std::optional<int> r = SetTop(*root, 47, *layout);
    EXPECT_EQ(r, notAligned ? std::nullopt : std::optional<int>(47));
    EXPECT_EQ(root->midY, 52);
    // The box is 20 high, so 47 + 20 = 67. NextFree counts levels from 1, while the vectors behind
    // it are indexed from 0.
    EXPECT_EQ(layout->NextFree(1), 67);
  }
}

struct ColumnCase {
  TreeKind kind;
  std::vector<int> columns;  // x of levels 1-4
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "tree kind " << static_cast<int>(c.kind); }

class ArrangeColumnsTest : public TreeTest, public ::testing::WithParamInterface<ColumnCase> {};

// Four levels 10, 20, 30 and 40 wide; a combination tree with ancestors up to level 2.
TEST_P(ArrangeColumnsTest, VisitsTheLevelsInTheOrderOfTheKind) {
  TreeLayout l(db, GetParam().kind, flags);
  l.levelCount = 4;
  l.combinationLevel = 2;
  // On entry column holds the width of each level; ArrangeColumns replaces the widths with x
  // positions and returns the right edge of the last column it placed.
  l.column = {10, 20, 30, 40};
  EXPECT_EQ(ArrangeColumns(l, 10, 40), 230);
  EXPECT_EQ(l.column, GetParam().columns);
}

// With margin 10 and spacing 40 the combination tree starts at level 2: x is 10, then 10 + 20 + 40
// = 70 for level 1, 70 + 10 + 40 = 120 for level 3 and 120 + 30 + 40 = 190 for level 4. The right
// edge is 230 for each kind, since only the order differs.
INSTANTIATE_TEST_SUITE_P(Kinds, ArrangeColumnsTest,
                         ::testing::Values(ColumnCase{TreeKind::Ancestor, {220, 160, 90, 10}},
                                           ColumnCase{TreeKind::Descendant, {10, 60, 120, 190}},
                                           ColumnCase{TreeKind::Combination, {70, 10, 120, 190}}));

TEST_F(PlacementTest, TotalHeightIsTheLowestNextFreePosition) {
  TreeLayout l(db, TreeKind::Descendant, flags);
  // A layout for which nothing has been placed must give 0.
  EXPECT_EQ(TotalHeight(l), 0);
  l.nextFree = {30, 80, 50};
  EXPECT_EQ(TotalHeight(l), 80);
}

TEST(TreeMetrics, PrintMetricsRoundMillimetresToPixels) {
  // The two resolutions are about 11.82 pixels per millimetre, so 10 mm become 118 and 5 mm become
  // 59.
  const TreeMetrics a4 = TreePrintMetrics(2329.0 / 197, 3358.0 / 284);
  EXPECT_EQ((std::vector<int>{a4.firstFree, a4.topMargin, a4.leftMargin, a4.columnSpacing, a4.bracketGap,
                              a4.stubInset, a4.nameGap}),
            (std::vector<int>{118, 118, 118, 118, 59, 9, 5}));
  // Halves round away from zero: 22.5 across, 12.5 down.
  const TreeMetrics halves = TreePrintMetrics(2.25, 1.25);
  EXPECT_EQ(halves.leftMargin, 23);
  // The bracket gap follows the resolution across: 5 x 2.25 = 11.25, which rounds down.
  EXPECT_EQ(halves.bracketGap, 11);
  EXPECT_EQ(halves.topMargin, 13);
}

}  // namespace
}  // namespace talvikko::test
