// The largest descendant tree of a generated database of 16380 persons (the founder's) on
// paper: laying it out in printer pixels with its page grid, and rendering one printed page,
// against laying out the same tree for the screen.

#include <benchmark/benchmark.h>

#include "GeneratedFamilies.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "trees/TreeBuild.h"
#include "trees/TreePlacement.h"
#include "trees/TreePrinting.h"
#include "trees/TreeView.h"

namespace talvikko::bench {
namespace {

constexpr int kGenerations = 99;

struct FounderTree {
  FounderTree() : layout(Generated(), TreeKind::Descendant, settings.TreeItems(2)) {
    Build(*PersonByNumber(Generated(), 1), kGenerations, layout);
  }

  Settings settings;
  TreeLayout layout;
  RecordingDC printer;  // an A4 page at 300 pixels per inch
};

void BM_ScreenLayout(benchmark::State& state) {
  FounderTree tree;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutTree(tree.layout, tree.printer, TreeFont(), kTreeWindowMetrics));
  state.counters["boxes"] = static_cast<double>(tree.layout.nodes.size());
}
BENCHMARK(BM_ScreenLayout)->Unit(benchmark::kMillisecond);

void BM_PrintLayoutAndGrid(benchmark::State& state) {
  FounderTree tree;
  TreePrintLayout print;
  for (auto _ : state) {
    print = LayOutForPrinter(tree.layout, tree.printer, tree.settings.treePrintFont);
    benchmark::DoNotOptimize(print.grid);
  }
  state.counters["pages"] = print.grid.PageCount();
}
BENCHMARK(BM_PrintLayoutAndGrid)->Unit(benchmark::kMillisecond);

// The page that holds the box in the middle of the tree's nodes.
void BM_PrintOnePage(benchmark::State& state) {
  FounderTree tree;
  const TreePrintLayout print = LayOutForPrinter(tree.layout, tree.printer, tree.settings.treePrintFont);
  const TreeNode& middle = tree.layout.nodes[tree.layout.nodes.size() / 2];
  const int page = middle.top / print.grid.pageHeight * print.grid.across +
                   tree.layout.Column(middle.level) / print.grid.pageWidth + 1;
  RecordingDC dc;
  for (auto _ : state) {
    dc.Clear();
    PrintTreePage(dc, tree.layout, print, page, tree.settings.treePrintFont);
  }
  state.counters["drawn"] = static_cast<double>(dc.ops().size());
}
BENCHMARK(BM_PrintOnePage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko::bench
