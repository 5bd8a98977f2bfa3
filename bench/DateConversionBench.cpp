// The date conversion of a full database, every date filled in one format and converted into
// another without a stop, against the check it cannot do without: one CheckDate per date of
// the same records.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dates/DateConversion.h"
#include "model/Database.h"

namespace talvikko {
namespace {

constexpr int kFrom = 2;  // 22-03-1955
constexpr int kTo = 1;    // 22 Mar 1955
constexpr int kFamilies = kMaxEntries / 2;

const DateRules& Rules() {
  static const DateRules rules = MakeDateRules(2024);
  return rules;
}

std::string TwoDigits(uint32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Every date of a person and of a family, in format 2: full dates mostly, some with a
// qualifier, some with the month or the year alone.
std::vector<std::string> GeneratedDates(int count) {
  static constexpr const char* kQualifiers[] = {"Abt ", "Bef ", "Aft "};
  uint32_t seed = 4711;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  std::vector<std::string> dates;
  for (int i = 0; i < count; ++i) {
    const std::string year = std::to_string(1600 + next(420));
    switch (next(8)) {
      case 0: dates.push_back(year); break;
      case 1: dates.push_back(kQualifiers[next(3)] + TwoDigits(1 + next(12)) + "-" + year); break;
      case 2: dates.push_back(kQualifiers[next(3)] + TwoDigits(1 + next(28)) + "-" + TwoDigits(1 + next(12)) + "-" + year); break;
      default: dates.push_back(TwoDigits(1 + next(28)) + "-" + TwoDigits(1 + next(12)) + "-" + year);
    }
  }
  return dates;
}

const std::vector<std::string>& Dates() {
  static const std::vector<std::string> dates = GeneratedDates(kMaxEntries * 4 + kFamilies * 2);
  return dates;
}

// Puts the generated dates into the records, persons first, as the walk reads them.
void FillDates(Database& db) {
  std::size_t i = 0;
  for (const auto& p : db.persons)
    for (int event = kBirth; event <= kBurial; ++event) p->Event(event).SetDate(Dates()[i++]);
  for (const auto& f : db.families) {
    f->SetMarriageDate(Dates()[i++]);
    f->SetDivorceDate(Dates()[i++]);
  }
}

std::unique_ptr<Database> FullDatabase() {
  auto db = std::make_unique<Database>();
  for (int16_t n = 1; n <= kMaxEntries; ++n) db->persons.Append(std::make_unique<Person>(n));
  for (int16_t n = 1; n <= kFamilies; ++n) db->families.Append(std::make_unique<Family>(n));
  FillDates(*db);
  return db;
}

void BM_ConvertEveryDate(benchmark::State& state) {
  const auto db = FullDatabase();
  for (auto _ : state) {
    state.PauseTiming();
    FillDates(*db);
    DateConversion conversion(*db, Rules());
    state.ResumeTiming();
    if (conversion.Start(kFrom, kTo) != DateConversion::State::kCompleted) state.SkipWithError("the walk stopped");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Dates().size()));
}

void BM_CheckEveryDate(benchmark::State& state) {
  const auto db = FullDatabase();
  for (auto _ : state) {
    DateCheck check;
    check.inFormat = kFrom;
    check.outFormat = kTo;
    int fits = 0;
    auto checkOne = [&](std::string_view date) {
      check.text.assign(date);
      fits += CheckDate(check, Rules()) ? 1 : 0;
    };
    for (const auto& p : db->persons)
      for (int event = kBirth; event <= kBurial; ++event) checkOne(p->Event(event).date());
    for (const auto& f : db->families) {
      checkOne(f->marriage().date());
      checkOne(f->divorceDate());
    }
    benchmark::DoNotOptimize(fits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Dates().size()));
}

BENCHMARK(BM_ConvertEveryDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckEveryDate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko
