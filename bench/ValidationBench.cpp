// The data validation of a generated database of 16380 persons and 8000 families, against one
// plain pass that reads every person's four dates and every family's children.

#include <benchmark/benchmark.h>

#include "GeneratedFamilies.h"
#include "validation/DataValidation.h"

namespace talvikko::bench {
namespace {

void BM_PlainPass(benchmark::State& state) {
  const Database& db = Generated();
  for (auto _ : state) benchmark::DoNotOptimize(PlainPass(db));
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);

void BM_ValidateDatabase(benchmark::State& state) {
  const Database& db = Generated();
  std::size_t findings = 0;
  for (auto _ : state) {
    const std::vector<ValidationFinding> found = ValidateDatabase(db, kDateFormat, Rules());
    findings = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_ValidateDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko::bench
