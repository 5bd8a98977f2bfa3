// The box content and drawing a whole tree: the order of boxes and lines, the mapping to
// the device, the colours and pen, and the two passes on paper.

#include <string>
#include <vector>

#include "TreeFixture.h"
#include "trees/BoxContent.h"
#include "trees/TreeDrawing.h"

namespace talvikko::test {
namespace {

constexpr Colour kNameRed{128, 0, 0};
constexpr Colour kSpouseGreen{0, 128, 0};
const Pen kNavyPen{PenStyle::Solid, 1, {0, 0, 128}};

class DrawingTest : public TreeTest {
 protected:
  std::vector<std::string> Drawn(const TreeStyle& style, const TreeMapping& mapping = {}) {
    dc.Clear();
    DrawTree(dc, *layout, kTreeWindowMetrics, mapping, style);
    std::vector<std::string> ops;
    for (const DrawOp& op : dc.ops()) ops.push_back(op.ToString());
    return ops;
  }

  // The proband with father and mother, laid out as in the connector tests.
  void AncestorsOfThree() {
    const int proband = AddPerson("Pa");
    AddFamily(AddPerson("Father"), AddPerson("Mo", false), {proband});
    Lay(proband, TreeKind::Ancestor, 2);
  }

  std::vector<std::string> Texts(const Person& person) {
    std::vector<std::string> texts;
    for (const BoxLine& line : BoxContent(person, flags, db)) texts.push_back(line.text);
    return texts;
  }
};

TEST_F(DrawingTest, BoxContentFollowsTheFlagsInItemOrderWithMarks) {
  const int p = AddPerson("Pa");
  P(p).Event(kDeath).SetDate("1950");
  P(p).Event(kBirth).place.Set("Turku");
  P(p).Slot(kSlotReference).Set("R7");
  flags.fill(true);
  EXPECT_EQ(Texts(P(p)), (std::vector<std::string>{"Pa", "\x83 Turku", "\x86 1950", "r R7"}));
  flags[0] = false;
  flags[2] = false;
  EXPECT_EQ(Texts(P(p)), (std::vector<std::string>{"\x86 1950", "r R7"}));
}

TEST_F(DrawingTest, SpouseLinesNameTheOtherPartnerOfEachMarriage) {
  const int man = AddPerson("Pa");
  const int anna = AddPerson("Anna", false);
  const int b = AddPerson("B", false);
  AddFamily(man, anna, {});
  AddFamily(man, 0, {AddPerson("Ch")});
  AddFamily(man, b, {});
  flags[15] = true;
  EXPECT_EQ(Texts(P(man)), (std::vector<std::string>{"Pa", "sAnna", "B"}));
  EXPECT_EQ(Texts(P(anna)), (std::vector<std::string>{"Anna", "sPa"}));
  flags[15] = false;
  EXPECT_EQ(Texts(P(man)), (std::vector<std::string>{"Pa"}));
}

TEST_F(DrawingTest, EachNodeDrawsItsBoxThenItsLinesBeforeItsSubNodes) {
  AncestorsOfThree();
  EXPECT_EQ(Drawn({}), (std::vector<std::string>{
                           "TextOut 80,10 Pa", "Line 75,15-60,15",
                           "TextOut 10,10 Father", "Line 45,15-60,15", "Line 60,15-60,15",
                           "TextOut 10,30 Mo", "Line 25,35-60,35", "Line 60,35-60,15"}));
}

// A window keeps its tree while the person dialog may delete a person in it: the box stays
// where it was laid out, empty, and its lines are still drawn.
TEST_F(DrawingTest, PersonDeletedAfterTheLayoutLeavesAnEmptyBox) {
  AncestorsOfThree();
  const int father = SubNodesOf(*root).at(0)->person;
  DeletePerson(db, P(father), true);
  ASSERT_TRUE(P(father).IsPlaceholder());
  EXPECT_EQ(Drawn({}), (std::vector<std::string>{
                           "TextOut 80,10 Pa", "Line 75,15-60,15",
                           "Line 45,15-60,15", "Line 60,15-60,15",
                           "TextOut 10,30 Mo", "Line 25,35-60,35", "Line 60,35-60,15"}));
  EXPECT_EQ(Drawn({BoxLineChoice::NameOnly}), (std::vector<std::string>{"TextOut 80,10 Pa", "TextOut 10,30 Mo"}));
}

TEST_F(DrawingTest, MappingScalesRoundsAndShifts) {
  AncestorsOfThree();
  const TreeMapping half{0.5, 0.5, 100, 200};
  const std::vector<std::string> ops = Drawn({}, half);
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0], "TextOut 140,205 Pa");
  EXPECT_EQ(ops[1], "Line 138,208-130,208");  // 37.5 and 7.5 round up
  EXPECT_EQ((TreeMapping{0.5, 2.0, 0, -3}.Map({-15, 4})), (Point{-8, 5}));
  EXPECT_EQ((TreeMapping{1.0, 1.0, -2329, 0}.Map({2400, 7})), (Point{71, 7}));
}

// The screen: the name in dark red, the data in black, the spouses in green, the lines navy.
TEST_F(DrawingTest, ScreenColoursEachSortOfLine) {
  flags[1] = flags[15] = true;
  const int proband = AddPerson("Pa");
  P(proband).Event(kBirth).SetDate("1900");
  AddFamily(proband, AddPerson("Wi", false), {AddPerson("Ch")});
  Lay(proband, TreeKind::Descendant, 2);

  const Pen before = dc.pen();
  TreeStyle screen;
  screen.nameColour = kNameRed;
  screen.itemColour = kBlack;
  screen.spouseColour = kSpouseGreen;
  screen.connectorPen = kNavyPen;
  Drawn(screen);

  struct Expected {
    std::string text;
    int y;
    Colour colour;
  };
  const std::vector<Expected> expected{
      {"Pa", 10, kNameRed}, {"\x83 1900", 20, kBlack}, {"sWi", 30, kSpouseGreen}, {"Ch", 10, kNameRed}};
  std::vector<Expected> texts;
  for (const DrawOp& op : dc.ops()) {
    if (op.kind == DrawOp::Kind::TextOut) {
      texts.push_back({op.text, op.rect.top, op.textColour});
    } else {
      EXPECT_EQ(op.pen, kNavyPen) << op.ToString();
    }
  }
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].y, expected[i].y) << texts[i].text;
    EXPECT_EQ(texts[i].colour, expected[i].colour) << texts[i].text;
  }
  EXPECT_EQ(dc.pen(), before);
}

// Paper: the names alone in one pass, everything else one line lower in the other.
struct PaperCase {
  bool nameFlag;
  BoxLineChoice lines;
  std::vector<std::string> ops;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
  *os << "lines " << static_cast<int>(c.lines) << (c.nameFlag ? " with" : " without") << " the name flag";
}

class PaperPassTest : public DrawingTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperPassTest, DrawsTheLinesOfItsPass) {
  flags[0] = GetParam().nameFlag;
  flags[1] = true;
  const int proband = AddPerson("Pa");
  P(proband).Event(kBirth).SetDate("1900");
  AddFamily(AddPerson("Fa"), 0, {proband});
  Lay(proband, TreeKind::Ancestor, 2);
  EXPECT_EQ(Drawn({GetParam().lines}), GetParam().ops);
}

// With the name flag the boxes are "Pa"/"\x83 1900" and "Fa", the proband's column at 60;
// without it the father's box is empty, 0 wide and high, and the proband's column at 50.
INSTANTIATE_TEST_SUITE_P(
    Passes, PaperPassTest,
    ::testing::Values(
        PaperCase{true, BoxLineChoice::NameOnly, {"TextOut 60,10 Pa", "TextOut 10,10 Fa"}},
        PaperCase{true, BoxLineChoice::AllButName,
                  {"TextOut 60,20 \x83 1900", "Line 55,15-40,15", "Line 25,15-40,15", "Line 40,15-40,15"}},
        PaperCase{false, BoxLineChoice::NameOnly, {"TextOut 50,10 Pa", "TextOut 10,10 Fa"}},
        PaperCase{false, BoxLineChoice::AllButName,
                  {"TextOut 50,20 \x83 1900", "Line 45,15-30,15", "Line 15,10-30,10", "Line 30,10-30,15"}}));

}  // namespace
}  // namespace talvikko::test
