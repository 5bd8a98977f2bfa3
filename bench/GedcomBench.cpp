// GEDCOM import and export of a large database (16000 persons, 8000 families with events,
// sources and notes) against plain file work of the same size: the import against reading
// the file's lines three times, as a reader that opens the file anew for counting,
// collecting and filling would, the export against writing as many bytes with plain
// buffered writes. The imported file is the export with what other programs write besides:
// note records and source records that the persons point to, page numbers and qualities of
// source citations, notes of names, and continuations down to level 4.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchFile.h"
#include "bench/LargeDatabase.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "platform/Codepage.h"

namespace {

using namespace talvikko;

constexpr int kPersons = 16000;
constexpr int kFamilies = 8000;

constexpr int kNoteRecords = 500;
constexpr int kSourceRecords = 300;

// The exported file with the lines other programs add, all of them lines the import uses.
std::string WithRecordsAndDeepLevels(std::string_view exported) {
  std::string text;
  text.reserve(exported.size() * 3 / 2);
  int person = 0;
  for (std::size_t start = 0; start < exported.size();) {
    const std::size_t end = exported.find("\r\n", start) + 2;
    const std::string_view line = exported.substr(start, end - start);
    start = end;
    if (line == "0 TRLR\r\n") {
      for (int n = 1; n <= kNoteRecords; ++n)
        text.append("0 @N" + std::to_string(n) + "@ NOTE Shared note " + std::to_string(n) +
                    " about the family\r\n1 CONC  and its farm\r\n1 CONT second line of the note\r\n");
      for (int s = 1; s <= kSourceRecords; ++s)
        text.append("0 @S" + std::to_string(s) + "@ SOUR\r\n1 TITL Parish register " + std::to_string(s) +
                    "\r\n2 CONC  of the parish\r\n");
    }
    text.append(line);
    if (line.find(" INDI\r\n") != std::string_view::npos) {
      ++person;
      text.append("1 NOTE @N" + std::to_string(1 + person % kNoteRecords) + "@\r\n");
    } else if (line.starts_with("1 NAME ")) {
      text.append("2 NOTE Named after the farm\r\n3 CONC  of the family\r\n");
    } else if (line == "1 BIRT\r\n") {
      text.append("2 SOUR @S" + std::to_string(1 + person % kSourceRecords) + "@\r\n3 PAGE page " +
                  std::to_string(person % 400) + "\r\n4 CONC 0\r\n3 QUAY 2\r\n");
    }
  }
  return text;
}

// UTF-8 text as UTF-16 little-endian, by the C library's converter.
std::string Utf16LittleEndian(std::string utf8) {
  std::string out(utf8.size() * 2, '\0');
  iconv_t cd = ::iconv_open("UTF-16LE", "UTF-8");
  char* in = utf8.data();
  char* put = out.data();
  std::size_t inLeft = utf8.size(), outLeft = out.size();
  ::iconv(cd, &in, &inLeft, &put, &outLeft);
  ::iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// The database and its files, made once.
struct Fixture {
  Settings settings;
  std::unique_ptr<Database> db = MakeLargeDatabase(kPersons, kFamilies);
  bench::BenchFile made{"ansi.ged"}, exportedFile{"out.ged"}, made8{"utf8.ged"}, made16{"utf16.ged"};
  const std::filesystem::path& file = made.path();
  const std::filesystem::path& output = exportedFile.path();
  const std::filesystem::path& utf8File = made8.path();
  const std::filesystem::path& utf16File = made16.path();
  std::string exported;
  std::string bytes;

  Fixture() {
    // Surnames with a letter beyond ASCII, which the UTF-8 and UTF-16 files must convert.
    for (const auto& p : db->persons)
      p->Slot(kSlotName).Set("Given" + std::to_string(p->number()) + " S\xE4rkk\xE4" + std::to_string(p->number() % 700));
    exported = ExportGedcom(*db, settings, "1 Jan 2000", file.string());
    bytes = WithRecordsAndDeepLevels(exported);
    std::ofstream(file, std::ios::binary) << bytes;
    // The same content in UTF-8, and in UTF-16 little-endian without a mark.
    std::string utf8 = AnsiToUtf8(bytes);
    utf8.replace(utf8.find("1 CHAR ANSI"), 11, "1 CHAR UTF-8");
    std::ofstream(utf8File, std::ios::binary) << utf8;
    std::ofstream(utf16File, std::ios::binary) << Utf16LittleEndian(utf8);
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

// The same content in UTF-8 and in UTF-16: decoding the wide file may cost little beside the
// conversion every non-ASCII value gets either way.
void ImportFile(benchmark::State& state, const std::filesystem::path& file) {
  const Fixture& f = Data();
  for (auto _ : state) {
    auto result = ImportGedcomFile(file, f.settings);
    if (!result || result->persons.count() != kPersons || result->unknownCount() != 0 ||
        result->persons.At(0).Name() != "Given1 S\xE4rkk\xE4" "1")
      state.SkipWithError("import failed");
    benchmark::DoNotOptimize(result);
  }
}
void BM_ImportUtf8(benchmark::State& state) { ImportFile(state, Data().utf8File); }
void BM_ImportUtf16(benchmark::State& state) { ImportFile(state, Data().utf16File); }
BENCHMARK(BM_ImportUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportUtf16)->Unit(benchmark::kMillisecond);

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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.exported.size()));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// The exported file's lines, written one by one through the C library's buffer.
void BM_WritePlainBytes(benchmark::State& state) {
  Fixture& f = Data();
  const std::string_view bytes = f.exported;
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.exported.size()));
}
BENCHMARK(BM_WritePlainBytes)->Unit(benchmark::kMillisecond);

}  // namespace
