// Building the nodes of the three trees: who gets a box, at which level, in which order.

#include <string>
#include <vector>

#include "TreeFixture.h"
#include "trees/Connectors.h"
#include "trees/TreeDrawing.h"

namespace talvikko::test {
namespace {

// (person, level) of every node, each node before its sub-nodes.
using Shape = std::vector<std::pair<int, int>>;

class BuildTest : public TreeTest {
 protected:
  Shape ShapeOf() const {
    Shape shape;
    for (const TreeNode* node : AllNodes()) shape.emplace_back(node->person, node->level);
    return shape;
  }
};

TEST_F(BuildTest, AncestorTreeOfProbandWithoutParentsIsOneBoxWithoutLines) {
  const int proband = AddPerson("Pia", false);
  AddFamily(AddPerson("Sam"), proband, {AddPerson("Kid")});
  TreeNode& r = Lay(proband, TreeKind::Ancestor, 99);
  EXPECT_EQ(r.subNodeCount, 0);
  EXPECT_EQ(layout->levelCount, 1);
  ASSERT_EQ(layout->nextFree.size(), 1u);
  EXPECT_TRUE(ConnectorLines(r, *layout, kTreeWindowMetrics).empty());
}

TEST_F(BuildTest, GenerationLimitOneGivesTheProbandAloneForEveryKind) {
  const int father = AddPerson("Fa");
  const int mother = AddPerson("Mo", false);
  const int proband = AddPerson("Pa");
  AddFamily(father, mother, {proband});
  AddFamily(proband, AddPerson("Wi", false), {AddPerson("Ch")});
  for (TreeKind kind : {TreeKind::Ancestor, TreeKind::Descendant, TreeKind::Combination}) {
    TreeNode& r = Lay(proband, kind, 1);
    EXPECT_EQ(r.subNodeCount, 0) << static_cast<int>(kind);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(layout->levelCount, 1);
  }
}

TEST_F(BuildTest, AncestorsComeFatherFirstUpToTheLimit) {
  const int proband = AddPerson("Pa");
  const int father = AddPerson("Fa");
  const int mother = AddPerson("Mo", false);
  const int grandfather = AddPerson("Gf");
  AddFamily(father, mother, {proband});
  AddFamily(grandfather, 0, {father});
  AddFamily(AddPerson("Gg"), 0, {grandfather});

  Lay(proband, TreeKind::Ancestor, 3);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1}, {father, 2}, {grandfather, 3}, {mother, 2}}));
  EXPECT_EQ(layout->levelCount, 3);
  EXPECT_EQ(layout->column.size(), 3u);
}

TEST_F(BuildTest, DescendantsComeMarriageByMarriageInChildOrder) {
  const int proband = AddPerson("Pa");
  const int first = AddPerson("C1");
  const int second = AddPerson("C2");
  const int third = AddPerson("C3");
  const int grandchild = AddPerson("G1");
  AddFamily(proband, AddPerson("W1", false), {first, second});
  AddFamily(proband, AddPerson("W2", false), {third});
  AddFamily(first, 0, {grandchild});

  Lay(proband, TreeKind::Descendant, 3);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1}, {first, 2}, {grandchild, 3}, {second, 2}, {third, 2}}));
  Lay(proband, TreeKind::Descendant, 2);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1}, {first, 2}, {second, 2}, {third, 2}}));
}

// Fathers four generations back and children four generations down; limit 4 takes three of
// each, the ancestors in levels 2-4 and the descendants after them in 5-7.
TEST_F(BuildTest, CombinationTreePutsDescendantsAfterTheDeepestAncestorLevel) {
  const int proband = AddPerson("Pa");
  const int mother = AddPerson("Mo", false);
  std::vector<int> fathers{proband};
  std::vector<int> children{proband};
  for (int g = 1; g <= 4; ++g) {
    fathers.push_back(AddPerson("F" + std::to_string(g)));
    AddFamily(fathers[g], g == 1 ? mother : 0, {fathers[g - 1]});
    children.push_back(AddPerson("C" + std::to_string(g)));
    AddFamily(children[g - 1], 0, {children[g]});
  }

  TreeNode& r = Lay(proband, TreeKind::Combination, 4);
  EXPECT_EQ(r.kind, NodeKind::CombinationProband);
  EXPECT_EQ(layout->combinationLevel, 4);
  EXPECT_EQ(layout->levelCount, 7);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1},
                              {fathers[1], 2}, {fathers[2], 3}, {fathers[3], 4},
                              {mother, 2},
                              {children[1], 5}, {children[2], 6}, {children[3], 7}}));
}

TEST_F(BuildTest, CombinationTreeWithoutAncestorsHasItsDescendantsFromLevelTwo) {
  const int proband = AddPerson("Pa");
  const int child = AddPerson("Ch");
  AddFamily(proband, 0, {child});
  Lay(proband, TreeKind::Combination, 3);
  EXPECT_EQ(layout->combinationLevel, 1);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1}, {child, 2}}));
}

TEST_F(BuildTest, NodeKeepsEveryChildOfLargeFamilies) {
  const int proband = AddPerson("Pa");
  for (int f = 0; f < 2; ++f) {
    std::vector<int> children;
    for (int c = 0; c < kMaxChildren; ++c) children.push_back(AddPerson("Ch"));
    AddFamily(proband, 0, children);
  }
  EXPECT_EQ(Lay(proband, TreeKind::Descendant, 2).subNodeCount, 2 * kMaxChildren);
  EXPECT_EQ(SubNodesOf(*root).size(), 2u * kMaxChildren);
}

TEST_F(BuildTest, DeletedPersonsInAFamilyGetNoBox) {
  const int proband = AddPerson("Pa");
  const int child = AddPerson("Ch");
  const int gone = AddPerson("Go");
  AddFamily(proband, 0, {gone, child});
  db.persons.ReplaceWithPlaceholder(gone);
  Lay(proband, TreeKind::Descendant, 2);
  EXPECT_EQ(ShapeOf(), (Shape{{proband, 1}, {child, 2}}));
}

// A person met again on the way from the root gets a box but no sub-nodes.
struct CycleCase {
  TreeKind kind;
  Shape shape;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << "tree kind " << static_cast<int>(c.kind) << ", " << c.shape.size() << " links"; }

class CycleTest : public BuildTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, PersonMetAgainEndsTheLine) {
  // 1 and 2 are each other's father and each other's child.
  const int a = AddPerson("Aa");
  const int b = AddPerson("Bb");
  AddFamily(b, 0, {a});
  AddFamily(a, 0, {b});
  Lay(a, GetParam().kind, 99);
  EXPECT_EQ(ShapeOf(), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CycleTest,
                         ::testing::Values(CycleCase{TreeKind::Ancestor, {{1, 1}, {2, 2}, {1, 3}}},
                                           CycleCase{TreeKind::Descendant, {{1, 1}, {2, 2}, {1, 3}}},
                                           CycleCase{TreeKind::Combination, {{1, 1}, {2, 2}, {1, 3}, {2, 4}, {1, 5}}}));

// Bounded trees: with the same ancestors on every line a hundred generations would be 2^100
// boxes. The build stops at the bound and settles on the most generations within it; that it
// ends at all shows the bound is checked as the boxes are made.
struct BoundCase {
  TreeKind kind;
  bool youngest;    // the proband: the youngest son, else the son in the middle generation
  int maxBoxes;
  int generations;  // the limit the tree gets
  int boxes;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
  *os << "tree kind " << static_cast<int>(c.kind) << (c.youngest ? ", youngest" : ", middle") << ", at most " << c.maxBoxes << " boxes";
}

class BoundTest : public BuildTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(BoundTest, TreeOverTheBoundGetsTheMostGenerationsWithinIt) {
  const Recurring line = RecurringLine(60);
  const BoundCase& c = GetParam();
  maxBoxes = c.maxBoxes;
  Lay(c.youngest ? line.sons.front() : line.sons[30], c.kind, 99);
  EXPECT_EQ(built.generationLimit, c.generations);
  EXPECT_TRUE(built.cut);
  EXPECT_EQ(static_cast<int>(layout->nodes.size()), c.boxes);
  EXPECT_LE(static_cast<int>(layout->nodes.capacity()), 2 * c.maxBoxes);
  EXPECT_EQ(layout->levelCount, c.kind == TreeKind::Combination ? 2 * c.generations - 1 : c.generations);
}

// Ancestor and descendant trees have 2^g - 1 boxes, a combination tree 2^g - 1 on the
// ancestors' side and 2^g - 2 below the proband.
INSTANTIATE_TEST_SUITE_P(Kinds, BoundTest,
                         ::testing::Values(BoundCase{TreeKind::Ancestor, true, 1000, 9, 511},
                                           BoundCase{TreeKind::Ancestor, true, 510, 8, 255},
                                           BoundCase{TreeKind::Descendant, false, 1000, 9, 511},
                                           BoundCase{TreeKind::Combination, false, 1000, 8, 509},
                                           BoundCase{TreeKind::Ancestor, true, 1, 1, 1}));

TEST_F(BuildTest, TreeWithinTheBoundKeepsItsGenerations) {
  const Recurring line = RecurringLine(12);
  maxBoxes = 511;
  Lay(line.sons.front(), TreeKind::Ancestor, 9);
  EXPECT_EQ(built.generationLimit, 9);
  EXPECT_FALSE(built.cut);
  EXPECT_EQ(layout->nodes.size(), 511u);
  maxBoxes = 4095;
  Lay(line.sons.front(), TreeKind::Ancestor, 99);
  EXPECT_EQ(built.generationLimit, 99);
  EXPECT_FALSE(built.cut);
  EXPECT_EQ(layout->levelCount, 12);
  EXPECT_EQ(layout->nodes.size(), 4095u);
}

// Sixteen thousand generations, father to son: the build and both passes walk the line
// without a call for each generation, so a line as long as a database can hold is laid out
// and drawn also where the stack is small (under the sanitizers).
TEST_F(BuildTest, LineOfSixteenThousandGenerationsIsBuiltLaidOutAndDrawn) {
  constexpr int kGenerations = 16380;
  std::vector<int> line{AddPerson("Pb")};
  for (int g = 1; g < kGenerations; ++g) {
    line.push_back(AddPerson("Fa"));
    AddFamily(line[g], 0, {line[g - 1]});
  }
  for (TreeKind kind : {TreeKind::Ancestor, TreeKind::Descendant, TreeKind::Combination}) {
    const int proband = kind == TreeKind::Descendant ? line.back() : kind == TreeKind::Ancestor ? line.front() : line[8190];
    Lay(proband, kind, 65535);
    EXPECT_EQ(layout->levelCount, kGenerations);
    EXPECT_EQ(layout->nodes.size(), static_cast<std::size_t>(kGenerations));
    // Every box stands level with the one it leads to: the whole line is one row.
    EXPECT_EQ(extent.height, 10 + 2 * kLine) << static_cast<int>(kind);
    EXPECT_EQ(extent.width, 10 + kGenerations * (2 * kCharWidth + 40) - 40) << static_cast<int>(kind);
    dc.SetClipBox({0, 0, extent.width, extent.height});
    dc.Clear();
    DrawTree(dc, *layout, kTreeWindowMetrics, {}, {});
    EXPECT_EQ(dc.Texts().size(), static_cast<std::size_t>(kGenerations));
  }
}

}  // namespace
}  // namespace talvikko::test
