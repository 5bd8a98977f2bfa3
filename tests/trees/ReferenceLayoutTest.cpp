// The layout against a plain recursive form of its two passes, on random family databases
// with several marriages, large families, lines of different lengths and cycles: the passes
// carry what the plain form looks up level by level, and must place every box where it does.

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "trees/BoxContent.h"

namespace talvikko::test {
namespace {

class ReferenceLayoutTest : public TreeTest {
 protected:
  // Pass 1 as written: scan every deeper level's next free position, measure every box.
  void PlainPlace(TreeNode& node, int top, TreeLayout& l) {
    for (int level = node.level; level <= l.levelCount; ++level) top = std::max(top, l.NextFree(level));
    node.top = top;
    const std::vector<BoxLine> lines = NodeContent(node, l);
    node.nameWidth = 0;
    node.lineHeight = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Size extent = dc.TextExtent(lines[i].text);
      l.Column(node.level) = std::max(l.Column(node.level), extent.cx);
      if (i == 0 && lines[i].item == kNameItem) node.nameWidth = extent.cx;
      node.lineHeight = extent.cy;
    }
    node.height = (static_cast<int>(lines.size()) + 1) * node.lineHeight;
    node.midY = node.top + node.lineHeight / 2;
    l.NextFree(node.level) = node.top + node.height;
    for (TreeNode& sub : l.SubNodes(node)) PlainPlace(sub, node.top, l);
  }

  // Pass 2 as written, recursively.
  std::optional<int> PlainAdjust(TreeNode& node, int parentTop, int candidate, TreeLayout& l) {
    node.notAligned = false;
    int c = l.NextFree(node.level);
    if (parentTop == node.top) {
      c = std::max(c, candidate);
    } else {
      node.notAligned = true;
    }
    if (node.subNodeCount == 0) return SetTop(node, c, l);
    std::optional<int> last;
    for (TreeNode& sub : l.SubNodes(node)) {
      if (const std::optional<int> r = PlainAdjust(sub, node.top, c, l)) last = SetTop(node, *r, l);
    }
    return last;
  }

  static void ExpectSamePlaces(const TreeLayout& fast, const TreeLayout& plain, const std::string& where) {
    ASSERT_EQ(fast.nodes.size(), plain.nodes.size()) << where;
    for (std::size_t i = 0; i < plain.nodes.size(); ++i) {
      const TreeNode& a = fast.nodes[i];
      const TreeNode& b = plain.nodes[i];
      ASSERT_EQ((std::vector<int>{a.top, a.height, a.midY, a.nameWidth, a.lineHeight, a.notAligned}),
                (std::vector<int>{b.top, b.height, b.midY, b.nameWidth, b.lineHeight, b.notAligned}))
          << where << " node " << i;
    }
    EXPECT_EQ(fast.nextFree, plain.nextFree) << where;
    EXPECT_EQ(fast.column, plain.column) << where;
  }

  // A database of random families: every person may marry up to three times and be the
  // child of one family; about one family in ten takes a child from a later generation, so
  // lines turn back on themselves.
  void RandomFamilies(unsigned seed) {
    std::mt19937 random(seed);
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    constexpr int kPersons = 60;
    for (int p = 1; p <= kPersons; ++p) {
      const int number = AddPerson(std::string(1 + random() % 12, static_cast<char>('a' + p % 26)), chance(50));
      if (chance(40)) P(number).Event(kBirth).SetDate(std::to_string(1700 + random() % 300));
      if (chance(20)) P(number).Event(kDeath).place.Set(std::string(random() % 20, 'x'));
    }
    for (int f = 0; f < 70; ++f) {
      const int husband = 1 + static_cast<int>(random() % kPersons);
      const int wife = chance(80) ? 1 + static_cast<int>(random() % kPersons) : 0;
      if (P(husband).marriageCount() >= 3 || (wife != 0 && (wife == husband || P(wife).marriageCount() >= 3))) continue;
      std::vector<int> children;
      const int count = static_cast<int>(random() % 7);
      for (int c = 0; c < count; ++c) {
        const int child = chance(10) ? 1 + static_cast<int>(random() % kPersons)
                                     : std::min(kPersons, husband + 1 + static_cast<int>(random() % 15));
        if (P(child).parentFamily() == 0 && std::find(children.begin(), children.end(), child) == children.end())
          children.push_back(child);
      }
      AddFamily(husband, wife, children);
    }
  }
};

TEST_F(ReferenceLayoutTest, PlacesEveryBoxAsThePlainPassesDo) {
  flags[1] = flags[6] = flags[15] = true;
  std::size_t boxes = 0;
  int deepest = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    db = Database();
    RandomFamilies(seed);
    for (TreeKind kind : {TreeKind::Ancestor, TreeKind::Descendant, TreeKind::Combination}) {
      for (int proband : {1, 7, 20, 33}) {
        const int limit = 2 + static_cast<int>(seed % 8);
        const std::string where = "seed " + std::to_string(seed) + " kind " + std::to_string(static_cast<int>(kind)) +
                                  " proband " + std::to_string(proband);
        TreeLayout fast(db, kind, flags);
        TreeLayout plain(db, kind, flags);
        for (TreeLayout* l : {&fast, &plain}) {
          Build(P(proband), limit, *l);
          std::fill(l->nextFree.begin(), l->nextFree.end(), kTreeWindowMetrics.firstFree);
        }
        const SelectedFont selected(dc, font);
        Place(fast.Root(), 0, fast, dc);
        PlainPlace(plain.Root(), 0, plain);
        ExpectSamePlaces(fast, plain, where + " pass 1");
        for (TreeLayout* l : {&fast, &plain}) std::fill(l->nextFree.begin(), l->nextFree.end(), kTreeWindowMetrics.topMargin);
        Adjust(fast.Root(), kAdjustStart, kAdjustStart, fast);
        PlainAdjust(plain.Root(), kAdjustStart, kAdjustStart, plain);
        ExpectSamePlaces(fast, plain, where + " pass 2");
        boxes += plain.nodes.size();
        deepest = std::max(deepest, plain.levelCount);
      }
    }
  }
  // The random trees are worth the name.
  EXPECT_GT(boxes, 5000u);
  EXPECT_GE(deepest, 7);
}

}  // namespace
}  // namespace talvikko::test
