// The four statistics over a generated database of 16380 persons and 8000 families, for all
// persons and for the descendants of the oldest ancestor, against one plain pass that reads
// every person's four dates and every family's children.

#include <benchmark/benchmark.h>

#include "GeneratedFamilies.h"
#include "statistics/StatisticsResults.h"

namespace talvikko::bench {
namespace {

void BM_PlainPass(benchmark::State& state) {
  const Database& db = Generated();
  for (auto _ : state) benchmark::DoNotOptimize(PlainPass(db));
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

// Arguments: the statistic's kind (1-4) and its scope (1 all persons, 3 descendants of person 1).
void BM_Statistic(benchmark::State& state) {
  Database& db = Generated();
  const auto kind = static_cast<StatisticKind>(state.range(0));
  const auto scope = static_cast<StatisticScope>(state.range(1));
  StatisticsResults results;
  for (auto _ : state) {
    ComputeStatistic(results, kind, scope, PersonByNumber(db, 1), db, kDateFormat, Rules());
    benchmark::DoNotOptimize(results.total);
  }
  state.counters["counted"] = results.total;
}
BENCHMARK(BM_Statistic)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko::bench
