// Building, laying out and repainting trees. Layout should take time in proportion to the
// boxes; repainting one screenful should take the same time whatever the size of the tree,
// and a tree at the box bound should fit well into memory.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "TreeData.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "trees/TreeBuild.h"
#include "trees/TreeDrawing.h"
#include "trees/TreePlacement.h"
#include "trees/TreeView.h"

namespace talvikko {
namespace {

using bench::Descendants;
using bench::kDescendantGenerations;
using bench::RoyalLine;

// A tree laid out as the tree window lays it out, on the recording context.
struct LaidOutTree {
  LaidOutTree(const Database& db, TreeKind kind, int generations)
      : layout(db, kind, settings.TreeItems(static_cast<int>(kind))) {
    Build(*PersonByNumber(db, 1), generations, layout, (1 << generations) - 1);
    extent = LayOutTree(layout, dc, TreeFont(), kTreeWindowMetrics);
  }
  Settings settings;
  RecordingDC dc;
  TreeLayout layout;
  TreeExtent extent;
};

// 8 children a family give 4681 boxes, 11 give 16105.
void BM_LayOutDescendantTree(benchmark::State& state) {
  const auto db = Descendants(static_cast<int>(state.range(0)));
  Settings settings;
  RecordingDC dc;
  for (auto _ : state) {
    TreeLayout layout(*db, TreeKind::Descendant, settings.TreeItems(2));
    Build(*PersonByNumber(*db, 1), kDescendantGenerations + 1, layout);
    benchmark::DoNotOptimize(LayOutTree(layout, dc, TreeFont(), kTreeWindowMetrics));
  }
  state.counters["boxes"] = static_cast<double>(db->persons.count());
}
BENCHMARK(BM_LayOutDescendantTree)->Arg(8)->Arg(11)->Unit(benchmark::kMillisecond);

// Building and laying out a royal line's ancestor tree of 12, 14 and 18 generations: 4095,
// 16383 and 262143 boxes, the last a little over the bound (built here with a bound of its
// size).
void BM_LayOutRoyalAncestors(benchmark::State& state) {
  const auto db = RoyalLine();
  const int generations = static_cast<int>(state.range(0));
  Settings settings;
  RecordingDC dc;
  std::size_t boxes = 0;
  for (auto _ : state) {
    TreeLayout layout(*db, TreeKind::Ancestor, settings.TreeItems(1));
    Build(*PersonByNumber(*db, 1), generations, layout, (1 << generations) - 1);
    benchmark::DoNotOptimize(LayOutTree(layout, dc, TreeFont(), kTreeWindowMetrics));
    boxes = layout.nodes.size();
  }
  state.counters["boxes"] = static_cast<double>(boxes);
}
BENCHMARK(BM_LayOutRoyalAncestors)->Arg(12)->Arg(14)->Arg(18)->Unit(benchmark::kMillisecond);

// The bound itself: a hundred generations of a royal line, cut to the most within 250000
// boxes, built and laid out.
void BM_BuildOverTheBound(benchmark::State& state) {
  const auto db = RoyalLine();
  Settings settings;
  RecordingDC dc;
  BuiltTree built{};
  for (auto _ : state) {
    TreeLayout layout(*db, TreeKind::Ancestor, settings.TreeItems(1));
    built = Build(*PersonByNumber(*db, 1), 100, layout);
    benchmark::DoNotOptimize(LayOutTree(layout, dc, TreeFont(), kTreeWindowMetrics));
  }
  state.counters["generations"] = built.generationLimit;
}
BENCHMARK(BM_BuildOverTheBound)->Unit(benchmark::kMillisecond);

// Repainting one screenful (1260 x 980 pixels, the client of a 1280 x 1024 screen) in the
// middle of a royal ancestor tree of 12 and of 18 generations, in detail mode.
void BM_PaintScreenStrip(benchmark::State& state) {
  const auto db = RoyalLine();
  LaidOutTree tree(*db, TreeKind::Ancestor, static_cast<int>(state.range(0)));
  const TreeStyle style{BoxLineChoice::Content, Colour{128, 0, 0}, kBlack, Colour{0, 128, 0},
                        Pen{PenStyle::Solid, 1, {0, 0, 128}}};
  const int top = tree.extent.height / 2;
  const int left = std::max(0, tree.extent.width / 2 - 630);
  std::size_t ops = 0;
  for (auto _ : state) {
    RecordingDC dc;
    dc.SetClipBox({left, top, left + 1260, top + 980});
    DrawTree(dc, tree.layout, kTreeWindowMetrics, {}, style);
    ops = dc.ops().size();
  }
  state.counters["boxes"] = static_cast<double>(tree.layout.nodes.size());
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_PaintScreenStrip)->Arg(12)->Arg(18)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvikko
