// GEDCOM import and export of a large database (16000 persons, 8000 families with events,
// sources and notes) against plain file work of the same size: the import against reading
// the file's lines three times, as a reader that opens the file anew for counting,
// collecting and filling would, the export against writing as many bytes with plain
// buffered writes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "model/Links.h"

namespace {

using namespace talvikko;

constexpr int kPersons = 16000;
constexpr int kFamilies = 8000;

void SetEvent(Person& p, int event, int n) {
  p.Event(event).SetDate(std::to_string(1 + n % 28) + "." + std::to_string(1 + n % 12) + "." +
                         std::to_string(1700 + n % 300));
  p.Event(event).place.Set("Parish " + std::to_string(n % 500));
  p.Event(event).source.Set("Parish register " + std::to_string(n % 90) + "\r\npage " + std::to_string(n % 400));
  p.Event(event).SetQuality(std::to_string(n % 4));
}

// Spouses 2f-1 and 2f make family f; persons from 5 on are children, four to a family.
std::unique_ptr<Database> MakeDatabase() {
  auto db = std::make_unique<Database>();
  for (int n = 1; n <= kPersons; ++n) {
    auto p = std::make_unique<Person>(static_cast<int16_t>(n));
    p->SetSex(n % 2);
    p->Slot(kSlotName).Set("Given" + std::to_string(n) + " Surname" + std::to_string(n % 700));
    p->Slot(kSlotOccupation).Set("Farmer");
    p->Slot(kSlotNotes).Set("Notes of person " + std::to_string(n) + "\r\nsecond line of the notes\r\n\r\nlast line");
    SetEvent(*p, kBirth, n);
    if (n % 3 == 0) SetEvent(*p, kDeath, n + 7);
    db->persons.Append(std::move(p));
  }
  for (int f = 1; f <= kFamilies; ++f) {
    auto family = std::make_unique<Family>(static_cast<int16_t>(f));
    family->SetHusbandNumber(static_cast<int16_t>(2 * f - 1));
    family->SetWifeNumber(static_cast<int16_t>(2 * f));
    family->SetMarriageDate("1." + std::to_string(1 + f % 12) + "." + std::to_string(1720 + f % 280));
    family->SetMarriagePlace("Church " + std::to_string(f % 300));
    family->marriage().source.Set("Marriage book " + std::to_string(f % 50) + "\r\nentry " + std::to_string(f));
    db->families.Append(std::move(family));
    AddMarriage(db->persons.At(static_cast<std::size_t>(2 * f - 2)), static_cast<int16_t>(f));
    AddMarriage(db->persons.At(static_cast<std::size_t>(2 * f - 1)), static_cast<int16_t>(f));
  }
  for (int n = 5; n <= kPersons; ++n)
    AddChild(db->persons.At(static_cast<std::size_t>(n - 1)), db->families.At(static_cast<std::size_t>((n - 1) / 4 - 1)));
  return db;
}

// The database and its exported file, made once; the files are named after the process, so
// that two runs at the same time keep apart.
struct Fixture {
  Settings settings;
  std::unique_ptr<Database> db = MakeDatabase();
  std::string stem = "talvikko-bench-" + std::to_string(::getpid());
  std::filesystem::path file = std::filesystem::temp_directory_path() / (stem + ".ged");
  std::filesystem::path output = std::filesystem::temp_directory_path() / (stem + "-out.ged");
  std::string bytes;

  Fixture() {
    bytes = ExportGedcom(*db, settings, "1 Jan 2000", file.string());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(output, ignored);
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_Import(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    auto result = ImportGedcomFile(f.file, f.settings);
    if (!result || result->persons.count() != kPersons || result->unknownCount() != 0) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_ReadLinesThreeTimes(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    std::size_t characters = 0;
    for (int pass = 0; pass < 3; ++pass) {
      std::ifstream in(f.file, std::ios::binary);
      for (std::string line; std::getline(in, line);) characters += line.size();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_ReadLinesThreeTimes)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    if (ExportGedcomFile(*f.db, f.settings, "1 Jan 2000", f.output) != WriteOutcome::kWritten)
      state.SkipWithError("export failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// The exported file's lines, written one by one through the C library's buffer.
void BM_WritePlainBytes(benchmark::State& state) {
  Fixture& f = Data();
  const std::string_view bytes = f.bytes;
  for (auto _ : state) {
    std::FILE* out = std::fopen(f.output.c_str(), "wb");
    if (out == nullptr) {
      state.SkipWithError("cannot create the file");
      break;
    }
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find('\n', start) + 1;
      std::fwrite(bytes.data() + start, 1, end - start, out);
      start = end;
    }
    std::fclose(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_WritePlainBytes)->Unit(benchmark::kMillisecond);

}  // namespace
