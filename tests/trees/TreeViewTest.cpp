// The geometry of the tree window's modes: the overview font, the scale, the view rectangle
// from a scroll position and back, and the clamping of a dragged rectangle.

#include "trees/TreeView.h"

#include <gtest/gtest.h>

#include <ostream>

namespace talvikko::test {
namespace {

struct FontCase {
  double scale;
  int height;
  friend void PrintTo(const FontCase& c, std::ostream* os) { *os << "scale " << c.scale; }
};

class OverviewFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(OverviewFontTest, HeightIsTheTruncatedScaledHeightButAtLeastOnePixel) {
  const LogFont font = OverviewFont(GetParam().scale);
  EXPECT_EQ(font.height, GetParam().height);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.Face(), "ARIAL");
}

INSTANTIATE_TEST_SUITE_P(Scales, OverviewFontTest,
                         ::testing::Values(FontCase{1.0, -14}, FontCase{0.5, -7}, FontCase{0.3, -4},
                                           FontCase{0.1, -1}, FontCase{0.05, -1}, FontCase{0.0001, -1},
                                           FontCase{2.5, -35}));

TEST(TreeViewTest, ScaleFitsTheTighterDirectionAndNeverDividesByZero) {
  EXPECT_DOUBLE_EQ(OverviewScale({600, 400}, {1200, 400}), 0.5);
  EXPECT_DOUBLE_EQ(OverviewScale({600, 400}, {300, 1600}), 0.25);
  EXPECT_DOUBLE_EQ(OverviewScale({600, 400}, {60, 20}), 10.0);
  EXPECT_DOUBLE_EQ(OverviewScale({0, 0}, {100, 50}), 0.01);
  EXPECT_DOUBLE_EQ(OverviewScale({300, 300}, {0, 0}), 300.0);
}

TEST(TreeViewTest, ViewRectangleIsTheScrolledClientScaledDown) {
  EXPECT_EQ(ViewRectangle({3, 5}, {640, 480}, 0.25), (Rect{38, 15, 198, 135}));  // 37.5 rounds up
  EXPECT_EQ(ViewRectangle({0, 0}, {100, 80}, 2.0), (Rect{0, 0, 200, 160}));
}

TEST(TreeViewTest, ScrollOfViewRoundsAcrossInUnitsAndDownInPixels) {
  EXPECT_EQ(ScrollOfView({38, 15, 198, 135}, 0.25), (Point{3, 5}));
  // Across 70 / 0.5 / 50 = 2.8 rounds to 3; down 35 / 0.5 = 70 pixels is 5 whole units.
  EXPECT_EQ(ScrollOfView({70, 35, 100, 60}, 0.5), (Point{3, 5}));
  EXPECT_EQ(ScrollOfView({0, 0, 10, 10}, 3.0), (Point{0, 0}));
}

struct DragCase {
  const char* what;
  Rect view;
  Point by;
  Rect expected;
  friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }
};

class DraggedViewTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DraggedViewTest, StaysInsideTheClient) {
  EXPECT_EQ(DraggedView(GetParam().view, GetParam().by, {200, 100}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DraggedViewTest,
    ::testing::Values(DragCase{"inside", {10, 10, 60, 40}, {5, -3}, {15, 7, 65, 37}},
                      DragCase{"past the right", {140, 10, 190, 40}, {30, 0}, {150, 10, 200, 40}},
                      DragCase{"past the bottom", {10, 60, 60, 90}, {0, 25}, {10, 70, 60, 100}},
                      DragCase{"past the left", {5, 10, 55, 40}, {-20, 0}, {0, 10, 50, 40}},
                      DragCase{"past the top", {10, 5, 60, 35}, {4, -20}, {14, 0, 64, 30}},
                      DragCase{"wider and higher than the client", {0, 0, 300, 150}, {12, 9}, {0, 0, 300, 150}},
                      DragCase{"wider only, dragged down", {0, 10, 300, 40}, {-5, 20}, {0, 30, 300, 60}}));

// The middle of the box to the middle of the client, in units of 50 across and 12 down;
// the scroller keeps a negative or too large position within its range.
TEST(CentringScroll, PutsTheBoxInTheMiddleOfTheClient) {
  EXPECT_EQ(CentringScroll({2010, 1210, 2110, 1240}, {1000, 800}), (Point{31, 69}));
  EXPECT_EQ(CentringScroll({10, 10, 110, 38}, {1000, 800}), (Point{-9, -31}));
}

// Whole units up to the tree's end: a tree that fits or just fits needs none, one pixel more
// a whole unit.
TEST(DetailScrollRange, ReachesTheTreesEndInWholeUnits) {
  struct Case {
    Size tree, client;
    Point range;
  };
  for (const Case& c : {Case{{400, 300}, {800, 600}, {0, 0}}, Case{{800, 600}, {800, 600}, {0, 0}},
                        Case{{801, 601}, {800, 600}, {1, 1}}, Case{{850, 612}, {800, 600}, {1, 1}},
                        Case{{851, 613}, {800, 600}, {2, 2}}, Case{{5000, 100}, {800, 600}, {84, 0}}}) {
    EXPECT_EQ(DetailScrollRange(c.tree, c.client), c.range) << c.tree.cx << "x" << c.tree.cy;
  }
}

}  // namespace
}  // namespace talvikko::test
