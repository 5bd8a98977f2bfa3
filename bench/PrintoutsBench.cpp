// The person data list of a full database (16380 persons, every data flag on): painting the
// 25 pages of its preview on the recording context, repainting one line's strip of it, and
// writing the whole list as a text file against a plain buffered write of the same bytes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchFile.h"
#include "model/Database.h"
#include "model/Links.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "printouts/Preview.h"
#include "printouts/PrintoutStart.h"
#include "printouts/TextFileWriter.h"

namespace talvikko {
namespace {

// Persons with every datum the list shows, married in pairs.
Database& FullDatabase() {
  static Database db = [] {
    Database d;
    for (int16_t n = 1; n <= kMaxEntries; ++n) {
      auto p = std::make_unique<Person>(n);
      p->SetSex(n % 2);
      p->Slot(kSlotName).Set("Person " + std::to_string(n) + (n % 2 ? " Jensen" : " Aagaard"));
      p->Slot(kSlotMaidenName).Set(n % 2 ? "" : "Berg");
      p->Slot(kSlotOccupation).Set("Farmer");
      p->Slot(kSlotReference).Set("R" + std::to_string(n));
      p->Slot(kSlotFreeField1).Set("Free text");
      for (int e = kBirth; e <= kBurial; ++e) {
        p->Event(e).SetDate(std::to_string(1 + n % 28) + " Mar " + std::to_string(1700 + n % 300));
        p->Event(e).place.Set("Turku");
      }
      d.persons.Append(std::move(p));
    }
    for (int16_t n = 1; n + 1 <= kMaxEntries; n += 2) {
      d.families.Append(std::make_unique<Family>(static_cast<int16_t>(d.families.count() + 1)));
      Family& f = d.families.At(static_cast<std::size_t>(d.families.count() - 1));
      f.SetHusbandNumber(n);
      f.SetWifeNumber(static_cast<int16_t>(n + 1));
      f.SetMarriageDate("12 Jun 1750");
      AddMarriage(*PersonByNumber(d, n), f.number());
      AddMarriage(*PersonByNumber(d, n + 1), f.number());
    }
    return d;
  }();
  return db;
}

struct ListRun {
  ListRun() : printouts(FullDatabase(), settings, "22 Mar 1955") {
    RecordingDC printer;
    SetPrinterMetrics(printouts.context, printer);
    SelectionChoice choice;
    choice.dataFlags.fill(true);
    choice.headerFlags.fill(true);
    choice.printoutType = printout_type::kPersonList;
    choice.includeMode = include_mode::kAllPersons;
    choice.sortOrder = 0;
    StartSelectedPrintout(printouts, FullDatabase(), choice, 1, {});
    SetPreviewScales(printouts.context, 1240);
  }
  Settings settings;
  PrintoutsState printouts;
};

void BM_PreviewPaint(benchmark::State& state) {
  ListRun run;
  RecordingDC dc;
  dc.SetClipBox({0, 0, 1300, 100000});  // every sheet of the window
  int pages = 0;
  for (auto _ : state) {
    dc.Clear();
    pages = PaintPreview(dc, run.printouts.context, run.settings.printoutFont).pages;
    benchmark::DoNotOptimize(dc.ops().data());
  }
  state.counters["pages"] = pages;
  state.counters["ops"] = static_cast<double>(dc.ops().size());
}
BENCHMARK(BM_PreviewPaint)->Unit(benchmark::kMillisecond);

// The strip of one line in the middle of page 10, as a scroll by one line repaints it.
void BM_PreviewStripRepaint(benchmark::State& state) {
  ListRun run;
  RecordingDC dc;
  dc.SetClipBox({0, 0, 1300, 100000});
  PaintPreview(dc, run.printouts.context, run.settings.printoutFont);
  const int middle = 9 * (PreviewPaper(run.printouts.context).height + kPreviewGap) + 600;
  Rect line;
  for (const DrawOp& op : dc.ops()) {
    if (op.kind == DrawOp::Kind::DrawText && op.rect.top >= middle) {
      line = op.rect;
      break;
    }
  }
  dc.SetClipBox({0, line.top, 1300, line.bottom});
  std::size_t texts = 0;
  for (auto _ : state) {
    dc.Clear();
    PaintPreview(dc, run.printouts.context, run.settings.printoutFont);
    texts = dc.Texts().size();
    benchmark::DoNotOptimize(dc.ops().data());
  }
  state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_PreviewStripRepaint)->Unit(benchmark::kMillisecond);

// The text file both benchmarks write, removed when the program ends.
const std::filesystem::path& ListFile() {
  static const bench::BenchFile file("list.txt");
  return file.path();
}

void BM_WriteToFile(benchmark::State& state) {
  ListRun run;
  for (auto _ : state) {
    if (WriteTextFile(run.printouts.context, ListFile()) != TextFileResult::Written) state.SkipWithError("not written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ListFile()));
}
BENCHMARK(BM_WriteToFile)->Unit(benchmark::kMillisecond);

// The same bytes, ready made, through the same buffered file stream.
void BM_PlainBufferedWrite(benchmark::State& state) {
  ListRun run;
  std::ostringstream made;
  WritePrintoutText(run.printouts.context, made);
  const std::string bytes = made.str();
  constexpr std::size_t kChunk = 64;  // about one text at a time
  for (auto _ : state) {
    std::ofstream out(ListFile(), std::ios::binary | std::ios::trunc);
    for (std::size_t at = 0; at < bytes.size(); at += kChunk)
      out.write(bytes.data() + at, static_cast<std::streamsize>(std::min(kChunk, bytes.size() - at)));
    out.close();
    if (out.fail()) state.SkipWithError("not written");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainBufferedWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko
