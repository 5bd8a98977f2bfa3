// The largest descendant tree of a generated database of 16380 persons (the founder's) on
// paper: laying it out in printer pixels with its page grid, and rendering one printed page,
// against laying out the same tree for the screen. Once on the recording context, whose text
// measuring costs next to nothing, and once on Qt's contexts as the program has them: the tree
// window and the tree print window both measure on the printer's context (a 300-dpi A4 PDF
// printer here), and a page is painted as a 300-dpi image of the printable area.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "GeneratedFamilies.h"
#include "model/Settings.h"
#include "platform/QtDeviceContext.h"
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

// The page that holds the box in the middle of the tree's nodes.
int MiddlePage(const FounderTree& tree, const TreePrintLayout& print) {
  const TreeNode& middle = tree.layout.nodes[tree.layout.nodes.size() / 2];
  return middle.top / print.grid.pageHeight * print.grid.across +
         tree.layout.Column(middle.level) / print.grid.pageWidth + 1;
}

// The shared printer as it is without a system printer.
struct PdfPrinter {
  PdfPrinter() : printer(QPrinter::HighResolution) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    context = std::make_unique<QtDeviceContext>(nullptr, &printer);
  }

  QPrinter printer;
  std::unique_ptr<QtDeviceContext> context;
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

void BM_PrintOnePage(benchmark::State& state) {
  FounderTree tree;
  const TreePrintLayout print = LayOutForPrinter(tree.layout, tree.printer, tree.settings.treePrintFont);
  const int page = MiddlePage(tree, print);
  RecordingDC dc;
  for (auto _ : state) {
    dc.Clear();
    PrintTreePage(dc, tree.layout, print, page, tree.settings.treePrintFont);
  }
  state.counters["drawn"] = static_cast<double>(dc.ops().size());
}
BENCHMARK(BM_PrintOnePage)->Unit(benchmark::kMillisecond);

void BM_ScreenLayoutOnThePrinter(benchmark::State& state) {
  FounderTree tree;
  PdfPrinter printer;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutTree(tree.layout, *printer.context, TreeFont(), kTreeWindowMetrics));
}
BENCHMARK(BM_ScreenLayoutOnThePrinter)->Unit(benchmark::kMillisecond);

void BM_PrintLayoutAndGridOnThePrinter(benchmark::State& state) {
  FounderTree tree;
  PdfPrinter printer;
  TreePrintLayout print;
  for (auto _ : state) {
    print = LayOutForPrinter(tree.layout, *printer.context, tree.settings.treePrintFont);
    benchmark::DoNotOptimize(print.grid);
  }
  state.counters["pages"] = print.grid.PageCount();
}
BENCHMARK(BM_PrintLayoutAndGridOnThePrinter)->Unit(benchmark::kMillisecond);

void BM_PrintOnePageAsAnImage(benchmark::State& state) {
  FounderTree tree;
  PdfPrinter printer;
  const TreePrintLayout print = LayOutForPrinter(tree.layout, *printer.context, tree.settings.treePrintFont);
  const int page = MiddlePage(tree, print);
  QImage image(printer.printer.width(), printer.printer.height(), QImage::Format_RGB32);
  image.setDotsPerMeterX(11811);  // 300 pixels per inch, as the printer
  image.setDotsPerMeterY(11811);
  for (auto _ : state) {
    state.PauseTiming();
    image.fill(Qt::white);
    state.ResumeTiming();
    QPainter painter(&image);
    QtDeviceContext dc(&painter, &image);
    PrintTreePage(dc, tree.layout, print, page, tree.settings.treePrintFont);
  }
}
BENCHMARK(BM_PrintOnePageAsAnImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
