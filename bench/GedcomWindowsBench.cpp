// File, Import as the windows run it, on a file with 50,000 lines the import cannot use:
// the gauge, the broadcast of each such line, the result window with all of them in its list,
// and the database replaced, against the core import of the same file. On Qt's offscreen
// platform, with no window listening for the broadcast (as in the program).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchFile.h"
#include "gedcom/GedcomCommands.h"
#include "gedcom/GedcomImport.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ids/GedcomIds.h"
#include "shell/Application.h"

namespace {

using namespace talvikko;

constexpr int kPersons = 12500;
constexpr int kUnknownPerPerson = 4;  // 50,000 in all

std::string MakeFile() {
  std::string text = "0 HEAD\r\n1 SOUR OTHER\r\n1 CHAR ANSI\r\n";
  for (int n = 1; n <= kPersons; ++n) {
    const std::string number = std::to_string(n);
    text += "0 @I" + number + "@ INDI\r\n1 NAME Given" + number + " /Surname" + std::to_string(n % 700) +
            "/\r\n1 SEX " + (n % 2 ? "M" : "F") + "\r\n1 BIRT\r\n2 DATE " + std::to_string(1 + n % 28) +
            " JAN 1800\r\n2 PLAC Parish " + std::to_string(n % 300) + "\r\n1 _UID 4D2F" + number +
            "A0B1C2D3E4F5\r\n1 CHAN\r\n2 DATE 12 MAR 2001\r\n3 TIME 10:1" + std::to_string(n % 10) + ":00\r\n";
  }
  return text + "0 TRLR\r\n";
}

struct Fixture {
  bench::BenchFile scratch{"windows.ged"};
  const std::filesystem::path& file = scratch.path();
  Fixture() { std::ofstream(file, std::ios::binary) << MakeFile(); }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_CoreImport(benchmark::State& state) {
  const Settings settings;
  for (auto _ : state) {
    auto result = ImportGedcomFile(Data().file, settings);
    if (!result || result->unknownCount() != kPersons * kUnknownPerPerson) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CoreImport)->Unit(benchmark::kMillisecond);

void BM_ImportThroughTheWindows(benchmark::State& state) {
  App app;
  QWidget owner;
  for (auto _ : state) {
    if (!ImportGedcomFileChosen(&owner, app, Data().file.string())) state.SkipWithError("import failed");
    state.PauseTiming();
    const auto results = owner.findChildren<Dialog*>();
    if (results.size() != 1 || results.front()->ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines) == nullptr ||
        results.front()->ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines)->Count() != kPersons * kUnknownPerPerson)
      state.SkipWithError("no result window with every line");
    qDeleteAll(results);
    app.db().dataChanged = false;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportThroughTheWindows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
