// Laying out descendant trees of the same depth and different breadth: the time should grow
// with the number of boxes, since pass 1 scans only the few deeper levels for each box.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Database.h"
#include "model/Links.h"
#include "model/Settings.h"
#include "platform/RecordingDC.h"
#include "trees/TreeBuild.h"
#include "trees/TreePlacement.h"
#include "trees/TreeView.h"

namespace talvikko {
namespace {

constexpr int kGenerations = 4;  // below the proband

int AddPerson(Database& db) {
  const auto number = static_cast<int16_t>(db.persons.count() + 1);
  auto person = std::make_unique<Person>(number);
  person->Slot(kSlotName).Set("Person number " + std::to_string(number));
  person->Event(kBirth).SetDate(std::to_string(1700 + number % 300));
  db.persons.Append(std::move(person));
  return number;
}

// The proband, each person up to the last generation with one family of fanOut children.
std::unique_ptr<Database> Descendants(int fanOut) {
  auto db = std::make_unique<Database>();
  std::vector<int> generation{AddPerson(*db)};
  for (int g = 0; g < kGenerations; ++g) {
    std::vector<int> next;
    for (int parent : generation) {
      const auto familyNumber = static_cast<int16_t>(db->families.count() + 1);
      db->families.Append(std::make_unique<Family>(familyNumber));
      Family& family = *FamilyByNumber(*db, familyNumber);
      family.SetHusbandNumber(static_cast<int16_t>(parent));
      AddMarriage(*PersonByNumber(*db, parent), familyNumber);
      for (int c = 0; c < fanOut; ++c) {
        const int child = AddPerson(*db);
        AddChild(*PersonByNumber(*db, child), family);
        next.push_back(child);
      }
    }
    generation = std::move(next);
  }
  return db;
}

// 8 children a family give 4681 boxes, 11 give 16105.
void BM_LayOutDescendantTree(benchmark::State& state) {
  const auto db = Descendants(static_cast<int>(state.range(0)));
  Settings settings;
  RecordingDC dc;
  for (auto _ : state) {
    TreeLayout layout(*db, TreeKind::Descendant, settings.TreeItems(2));
    auto root = Build(*PersonByNumber(*db, 1), kGenerations + 1, layout);
    benchmark::DoNotOptimize(LayOutTree(*root, layout, dc, TreeFont(), kTreeWindowMetrics));
  }
  state.counters["boxes"] = static_cast<double>(db->persons.count());
}
BENCHMARK(BM_LayOutDescendantTree)->Arg(8)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvikko
