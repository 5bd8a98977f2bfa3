// Drawing only what meets the clip box: every box and line that reaches into the area being
// repainted is drawn, boxes well away from it are not, also at overview scales where the
// texts are larger than their scaled boxes.

#include <set>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "trees/BoxContent.h"
#include "trees/Connectors.h"
#include "trees/TreeDrawing.h"

namespace talvikko::test {
namespace {

class ClipTest : public TreeTest {
 protected:
  // Six generations of distinct ancestors, each named by a number: 63 boxes.
  int Ancestors(int generations) {
    const int proband = AddPerson("P1");
    std::vector<int> generation{proband};
    for (int g = 1; g < generations; ++g) {
      std::vector<int> parents;
      for (int child : generation) {
        const int father = AddPerson("P" + std::to_string(db.persons.count() + 1));
        const int mother = AddPerson("P" + std::to_string(db.persons.count() + 1), false);
        AddFamily(father, mother, {child});
        parents.insert(parents.end(), {father, mother});
      }
      generation = parents;
    }
    return proband;
  }

  std::set<std::string> DrawnNames(const Rect& clip, const TreeMapping& mapping) {
    dc.SetClipBox(clip);
    dc.Clear();
    DrawTree(dc, *layout, kTreeWindowMetrics, mapping, {});
    const std::vector<std::string> texts = dc.Texts();
    return {texts.begin(), texts.end()};
  }

  std::string Name(const TreeNode& node) const { return ItemText(*PersonByNumber(db, node.person), kNameItem, true); }

  // Where the node's name and each segment of its lines fall on the device, the name drawn
  // in the measuring font.
  std::vector<Rect> DeviceParts(const TreeNode& node, const TreeMapping& mapping) const {
    const Point at = mapping.Map({layout->Column(node.level), node.top});
    std::vector<Rect> parts{{at.x, at.y, at.x + static_cast<int>(Name(node).size()) * kCharWidth, at.y + kLine}};
    for (const Polyline& line : ConnectorLines(node, *layout, kTreeWindowMetrics)) {
      for (std::size_t i = 1; i < line.size(); ++i) {
        const Point a = mapping.Map(line[i - 1]);
        const Point b = mapping.Map(line[i]);
        parts.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
      }
    }
    return parts;
  }

  bool Meets(const TreeNode& node, const TreeMapping& mapping, const Rect& clip) const {
    for (const Rect& r : DeviceParts(node, mapping)) {
      if (r.Intersects(clip)) return true;
    }
    return false;
  }

  // Whether the rectangle around all of the node's parts comes within a margin of the clip.
  bool Near(const TreeNode& node, const TreeMapping& mapping, const Rect& clip, int margin) const {
    Rect all = DeviceParts(node, mapping).front();
    for (const Rect& r : DeviceParts(node, mapping)) {
      all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
             std::max(all.bottom, r.bottom)};
    }
    return Rect{all.left - margin, all.top - margin, all.right + margin, all.bottom + margin}.Intersects(clip);
  }

};

struct ClipCase {
  const char* name;
  TreeMapping mapping;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipCaseTest : public ClipTest, public ::testing::WithParamInterface<ClipCase> {};

// A grid of small clip boxes over the whole tree: each draws every box whose name or lines
// meet it, and only boxes that, with their lines, come within a few pixels of it.
TEST_P(ClipCaseTest, DrawsTheBoxesThatMeetTheClipAndNoFarOnes) {
  Lay(Ancestors(6), TreeKind::Ancestor, 6);
  const TreeMapping& mapping = GetParam().mapping;
  const Point corner = mapping.Map({extent.width, extent.height});
  const int step = std::max(4, corner.y / 12);
  for (int y = -step; y < corner.y + step; y += step) {
    for (int x = -step; x < corner.x + step; x += std::max(4, corner.x / 8)) {
      const Rect clip{x, y, x + step, y + step};
      const std::set<std::string> drawn = DrawnNames(clip, mapping);
      for (const TreeNode& node : layout->nodes) {
        const std::string name = Name(node);
        const std::string where = std::string(GetParam().name) + " " + name + " at " + std::to_string(x) + "," + std::to_string(y);
        if (Meets(node, mapping, clip)) {
          EXPECT_TRUE(drawn.count(name)) << where;
        }
        if (!Near(node, mapping, clip, 4 + kLine)) {
          EXPECT_FALSE(drawn.count(name)) << where;
        }
      }
    }
  }
}

// Full size; and a tenth of it with the texts in the measuring font, ten times as wide and
// as high as their scaled boxes, as an overview's font of one pixel is.
INSTANTIATE_TEST_SUITE_P(Scales, ClipCaseTest,
                         ::testing::Values(ClipCase{"full size", {1.0, 1.0, 0, 0, 1.0}},
                                           ClipCase{"shifted", {1.0, 1.0, -40, 25, 1.0}},
                                           ClipCase{"overview", {0.1, 0.1, 3, 3, 1.0}}));

// The mother of the proband stands below the father's whole line; the line from her up to
// the proband passes beside all of it, and a repaint of any stretch of it draws her.
TEST_F(ClipTest, LongBracketLineIsDrawnWhereItPassesThroughTheClip) {
  Lay(Ancestors(6), TreeKind::Ancestor, 6);
  const TreeNode& mother = *SubNodesOf(*root).at(1);
  const int bracketX = layout->Column(1) - kTreeWindowMetrics.bracketGap;
  const int middle = (root->midY + mother.midY) / 2;
  const std::set<std::string> drawn = DrawnNames({bracketX - 1, middle - 3, bracketX + 2, middle + 3}, {});
  EXPECT_EQ(drawn, (std::set<std::string>{Name(mother)}));
  ASSERT_EQ(dc.ops().size(), 4u);  // her name, her stub and the two parts of her line
  EXPECT_EQ(dc.ops()[3].ToString(), "Line " + std::to_string(bracketX) + "," + std::to_string(mother.midY) + "-" +
                                        std::to_string(bracketX) + "," + std::to_string(root->midY));
}

TEST(TreeMappingTest, UnmapCoversTheLayoutUnitsADeviceAreaShows) {
  const TreeMapping half{0.5, 0.25, 100, -20, 1.0};
  EXPECT_EQ(half.Unmap({100, -20, 101, -19}), (Rect{0, 0, 3, 5}));
  EXPECT_EQ(half.Unmap({90, 0, 110, 10}), (Rect{-20, 80, 21, 121}));
  EXPECT_EQ(TreeMapping{}.Unmap({-5, 7, 30, 40}), (Rect{-5, 7, 31, 41}));
}

}  // namespace
}  // namespace talvikko::test
