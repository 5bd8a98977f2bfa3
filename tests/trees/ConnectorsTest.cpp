// The connector lines of every kind of node, point by point, with the tree window metrics:
// bracket gap 20, stub inset 5, name gap 5; characters 5 wide, lines 10 high.

#include <vector>

#include "TreeFixture.h"
#include "trees/Connectors.h"

namespace talvikko::test {
namespace {

using Lines = std::vector<Polyline>;

class ConnectorsTest : public TreeTest {
 protected:
  Lines LinesOf(int person) const { return ConnectorLines(NodeOf(person), *layout, kTreeWindowMetrics); }
};

// Father's column at 10, the proband's at 10 + 30 + 40 = 80; father at 10, mother at 30.
TEST_F(ConnectorsTest, AncestorsJoinTheStubOfTheirChild) {
  const int proband = AddPerson("Pa");
  const int father = AddPerson("Father");
  const int mother = AddPerson("Mo", false);
  AddFamily(father, mother, {proband});
  Lay(proband, TreeKind::Ancestor, 2);

  EXPECT_EQ(LinesOf(proband), (Lines{{{75, 15}, {60, 15}}}));
  EXPECT_EQ(LinesOf(father), (Lines{{{45, 15}, {60, 15}, {60, 15}}}));
  EXPECT_EQ(LinesOf(mother), (Lines{{{25, 35}, {60, 35}, {60, 15}}}));
}

// The proband's column at 10, the children's at 10 + 10 + 40 = 60.
TEST_F(ConnectorsTest, DescendantsHangFromTheBracketOfTheirParent) {
  const int proband = AddPerson("Pa");
  const int first = AddPerson("Anna", false);
  const int second = AddPerson("Bo");
  AddFamily(proband, 0, {first, second});
  Lay(proband, TreeKind::Descendant, 2);

  EXPECT_EQ(LinesOf(proband), (Lines{{{25, 15}, {40, 15}}}));
  EXPECT_EQ(LinesOf(first), (Lines{{{55, 15}, {40, 15}, {40, 15}}}));
  EXPECT_EQ(LinesOf(second), (Lines{{{55, 35}, {40, 35}, {40, 15}}}));
}

TEST_F(ConnectorsTest, CombinationTreeWithoutParentsStartsAtTheMarginWithItsStubLeftOfIt) {
  const int proband = AddPerson("Pa");
  const int child = AddPerson("Ch");
  AddFamily(proband, 0, {child});
  Lay(proband, TreeKind::Combination, 3);

  EXPECT_EQ(layout->Column(1), kTreeWindowMetrics.leftMargin);
  EXPECT_EQ(LinesOf(proband), (Lines{{{5, 15}, {-10, 15}}, {{25, 15}, {40, 15}}}));
  EXPECT_EQ(LinesOf(child), (Lines{{{55, 15}, {40, 15}, {40, 15}}}));
}

// Columns: the father's level 2 at 10, the proband at 60, the child's level 3 at 110.
TEST_F(ConnectorsTest, CombinationProbandJoinsAncestorsOnTheLeftAndChildrenOnTheRight) {
  const int proband = AddPerson("Pa");
  const int father = AddPerson("Fa");
  const int child = AddPerson("Ch");
  AddFamily(father, 0, {proband});
  AddFamily(proband, 0, {child});
  Lay(proband, TreeKind::Combination, 2);

  ASSERT_EQ(layout->column, (std::vector<int>{60, 10, 110}));
  EXPECT_EQ(LinesOf(proband), (Lines{{{55, 15}, {40, 15}}, {{75, 15}, {90, 15}}}));
  EXPECT_EQ(LinesOf(father), (Lines{{{25, 15}, {40, 15}, {40, 15}}}));
  EXPECT_EQ(LinesOf(child), (Lines{{{105, 15}, {90, 15}, {90, 15}}}));
}

TEST_F(ConnectorsTest, CombinationProbandWithParentsOnlyHasNoBracketToTheRight) {
  const int proband = AddPerson("Pa");
  AddFamily(AddPerson("Fa"), 0, {proband});
  Lay(proband, TreeKind::Combination, 2);
  EXPECT_EQ(LinesOf(proband), (Lines{{{55, 15}, {40, 15}}}));
}

// Without flag 1 the box starts with the birth date and the line leaves right at the column.
struct NameFlagCase {
  bool name;
  int nameWidth;
  int lineStart;
};

void PrintTo(const NameFlagCase& c, std::ostream* os) { *os << (c.name ? "with" : "without") << " the name flag"; }

class NameFlagTest : public ConnectorsTest, public ::testing::WithParamInterface<NameFlagCase> {};

TEST_P(NameFlagTest, LineLeavesTheBoxAfterTheName) {
  flags[0] = GetParam().name;
  flags[1] = true;
  const int proband = AddPerson("Pa");
  P(proband).Event(kBirth).SetDate("1900");
  const int child = AddPerson("Ch");
  P(child).Event(kBirth).SetDate("1920");
  AddFamily(proband, 0, {child});
  Lay(proband, TreeKind::Descendant, 2);

  EXPECT_EQ(root->nameWidth, GetParam().nameWidth);
  ASSERT_EQ(LinesOf(proband).size(), 1u);
  EXPECT_EQ(LinesOf(proband)[0].front(), (Point{GetParam().lineStart, 15}));
}

INSTANTIATE_TEST_SUITE_P(Flag1, NameFlagTest,
                         ::testing::Values(NameFlagCase{true, 10, 10 + 10 + 5}, NameFlagCase{false, 0, 10 + 5}));

}  // namespace
}  // namespace talvikko::test
