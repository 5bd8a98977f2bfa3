// The heap a tree window's tree takes: a royal line's ancestor tree at the box bound, built
// and laid out, with the most bytes held at any moment of the work. A program of its own,
// since counting every allocation would slow the timings of the other benchmarks.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "TreeData.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "trees/TreeBuild.h"
#include "trees/TreePlacement.h"
#include "trees/TreeView.h"

namespace talvikko {
namespace {

// 18 generations: 262143 boxes, built with a bound of that size; 100 generations: cut by
// the bound of 250000 boxes to 17.
void BM_PeakMemoryOfRoyalTree(benchmark::State& state) {
  const auto db = bench::RoyalLine();
  const int generations = static_cast<int>(state.range(0));
  const int bound = generations < 30 ? (1 << generations) - 1 : kMaxTreeBoxes;
  Settings settings;
  RecordingDC dc;
  std::size_t boxes = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    bench::ResetPeakBytes();
    {
      TreeLayout layout(*db, TreeKind::Ancestor, settings.TreeItems(1));
      Build(*PersonByNumber(*db, 1), generations, layout, bound);
      benchmark::DoNotOptimize(LayOutTree(layout, dc, TreeFont(), kTreeWindowMetrics));
      boxes = layout.nodes.size();
    }
    peak = bench::PeakBytesSinceReset();
  }
  state.counters["boxes"] = static_cast<double>(boxes);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PeakMemoryOfRoyalTree)->Arg(18)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko
