// Saving a full database (16380 persons, 8190 families, a file of about 7 MB) against writing
// its bytes with plain writes: the save serialises the records a block at a time into a new
// temporary file and renames it into place. The syncs to the disk are left out, so the figures
// measure the program's own work rather than the disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFile.h"
#include "bench/LargeDatabase.h"
#include "model/DatabaseFile.h"
#include "model/FileBytes.h"
#include "model/FileCalls.h"

namespace talvikko {
namespace {

constexpr int kPersons = 16380;
constexpr int kFamilies = 8190;

class NoSync : public FileCalls {
 public:
  int Fsync(int) override { return 0; }
  void SyncFolder(const char*) override {}
};

class NoUser : public UserPrompts {
 public:
  void Beep() override {}
  void ShowMessage(int, bool) override { failed = true; }
  bool UseMarriage(const Family&) override { return false; }
  std::optional<std::string> ChooseFileToOpen(std::string_view) override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(std::string_view, std::string_view) override { return std::nullopt; }
  SaveAnswer AskSaveChanges() override { return SaveAnswer::kCancel; }
  bool failed = false;
};

// The database and the file it is saved to.
struct Fixture {
  std::unique_ptr<Database> db = MakeLargeDatabase(kPersons, kFamilies);
  bench::BenchFile scratch{"save.GEN"};
  const std::filesystem::path& file = scratch.path();
  std::vector<uint8_t> bytes = DatabaseFileBytes(db->persons, db->families);

  Fixture() {
    db->currentFileName = file.string();
    db->hasFileName = true;
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_SaveDatabase(benchmark::State& state) {
  Fixture& f = Data();
  NoSync noSync;
  const ScopedFileCalls installed(noSync);
  NoUser user;
  const Settings settings;
  for (auto _ : state) {
    f.db->dataChanged = true;
    if (!SaveDatabase(*f.db, settings, user) || user.failed) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveDatabase)->Unit(benchmark::kMillisecond);

// The serialising alone: the same blocks handed to a sink that drops them, the program's own
// part of a save without the file system's.
void BM_SerialiseDatabase(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    std::size_t handed = 0;
    const bool written = WriteDatabaseFile(f.db->persons, f.db->families, [&](std::span<const uint8_t> block) {
      benchmark::DoNotOptimize(block.data());
      handed += block.size();
      return true;
    });
    if (!written || handed != f.bytes.size()) state.SkipWithError("serialising failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SerialiseDatabase)->Unit(benchmark::kMillisecond);

bool WriteWhole(const char* path, int flags, const std::vector<uint8_t>& bytes) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && written;
}

// The same bytes written in one piece over the file, emptied first.
void BM_WritePlainBytes(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    if (!WriteWhole(f.file.c_str(), O_TRUNC, f.bytes)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_WritePlainBytes)->Unit(benchmark::kMillisecond);

// The same bytes written in one piece to a new file renamed over the old one: what a save that
// never leaves a half-written file cannot do without.
void BM_WritePlainBytesAndRename(benchmark::State& state) {
  Fixture& f = Data();
  const std::string temporary = f.file.string() + ".new";
  for (auto _ : state) {
    if (!WriteWhole(temporary.c_str(), O_EXCL, f.bytes) || ::rename(temporary.c_str(), f.file.c_str()) != 0)
      state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_WritePlainBytesAndRename)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko
