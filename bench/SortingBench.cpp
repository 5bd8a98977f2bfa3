// Filling a sorted person list from a full PersonList in each sort order, against a plain
// stable sort of the same entries: the fill should cost little more than the sort itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/SortedPersonList.h"

namespace talvikko {
namespace {

constexpr int kDateFormat = 1;

// Built on the first call; FullDatabase already makes that call, so no timed loop pays for it.
const DateRules& Rules() {
  static const DateRules rules = MakeDateRules(2024);
  return rules;
}

// As many persons as a database holds, with names, references and dates of birth that repeat
// often enough to make ties.
const Database& FullDatabase() {
  static const Database db = [] {
    static constexpr std::array<const char*, 12> kGiven = {"Anna", "Hans", "Ole", "Bo", "Karen", "Mette",
                                                           "Peter", "Jens", "Inger", "Niels", "Sofie", "Lars"};
    static constexpr std::array<const char*, 10> kSurnames = {"Jensen", "Berg", "Aagaard", "Zachariassen", "Hansen",
                                                              "Nielsen", "Larsen Jr.", "Madsen", "Holm", "Kj\xE6r"};
    static constexpr std::array<const char*, 3> kQualifiers = {"Abt ", "Bef ", "Aft "};
    Database d;
    // The fixed seed gives the same persons in every run, so timings can be compared.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
      seed = seed * 1103515245u + 12345u;
      // The high half is used because the low bits of such a generator modulo 2^32 repeat after
      // short periods; the result lies in 0 to range - 1.
      return (seed >> 16) % range;
    };
    // n is an int16_t, so kMaxEntries must stay below 32767, or n could never pass it.
    for (int16_t n = 1; n <= kMaxEntries; ++n) {
      auto p = std::make_unique<Person>(n);
      std::string name = kGiven[next(kGiven.size())];
      if (next(3) == 0) name.append(" ").append(kGiven[next(kGiven.size())]);
      name.append(" ").append(kSurnames[next(kSurnames.size())]);
      p->Slot(kSlotName).Set(name);
      p->Slot(kSlotReference).Set("R" + std::to_string(next(5000)));
      std::string birth;
      // About a quarter of the persons get no date, a quarter a qualified year and half a full
      // date.
      switch (next(4)) {
        case 0: break;
        case 1: birth = std::string(kQualifiers[next(3)]) + std::to_string(1700 + next(300)); break;
        default:
          // Months are indexed from 1, and a day up to 28 exists in every month.
          birth = std::to_string(1 + next(28)) + " " + Rules().months[1 + next(12)] + " " + std::to_string(1700 + next(300));
      }
      p->Event(kBirth).SetDate(birth);
      d.persons.Append(std::move(p));
    }
    return d;
  }();
  return db;
}

void BM_FillSortedPersonList(benchmark::State& state) {
  const auto kind = static_cast<int16_t>(state.range(0));
  const Database& db = FullDatabase();
  for (auto _ : state) {
    // A new list for each pass, so that none starts from a list already filled; its construction
    // and destruction are timed too.
    SortedPersonList list(kind, kDateFormat, Rules());
    list.Fill(db.persons);
    benchmark::DoNotOptimize(list.count());
  }
}

void BM_StableSortOfTheSameKeys(benchmark::State& state) {
  const auto kind = static_cast<int16_t>(state.range(0));
  const Database& db = FullDatabase();
  std::vector<PersonEntry> built;
  // The keys are built once, outside the timing, so only sorting them is measured.
  for (const auto& p : db.persons) built.emplace_back(kind, *p, kDateFormat, Rules());
  for (auto _ : state) {
    state.PauseTiming();
    // Sorting works in place, so each pass needs a fresh copy in database order; the copying is
    // kept out of the time.
    std::vector<PersonEntry> entries = built;
    state.ResumeTiming();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PersonEntry& a, const PersonEntry& b) { return CompareKeys(a.key(), b.key()) < 0; });
    benchmark::DoNotOptimize(entries.data());
  }
}

BENCHMARK(BM_FillSortedPersonList)->DenseRange(kSortNone, kSortBirthDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSortOfTheSameKeys)->DenseRange(kSortNone, kSortBirthDate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvikko
