#pragma once
// The statistic computed last: which of the four it is, over which persons, its twelve bars as
// labels and whole percentages, and how many persons or marriages they stand for. The
// statistics windows and the printed chart all paint from the one the program keeps.

#include <array>
#include <cstdint>
#include <string>

#include "dates/DateRules.h"
#include "model/Database.h"

namespace talvikko {

enum class StatisticKind : int16_t { ChildrenPerMarriage = 1, AgeAtDeath = 2, MonthOfBirth = 3, MonthOfDeath = 4 };
enum class StatisticScope : int16_t { AllPersons = 1, AncestorsOf = 2, DescendantsOf = 3 };

inline constexpr int kStatisticBars = 12;

struct StatisticsResults {
  StatisticKind kind = StatisticKind::ChildrenPerMarriage;
  StatisticScope scope = StatisticScope::AllPersons;
  // The person of the ancestor and descendant scopes, by number (0 for none): a statistics
  // window may outlive the record if the person is erased.
  int16_t chosenPerson = 0;
  // The caption of the statistics window and the title of the printed chart.
  std::string title;
  // Bar i (1-12) is labels[i]; index 0 has no bar and no label.
  std::array<std::string, kStatisticBars + 1> labels;
  // Bucket 0 collects what no bar shows; once computed, buckets 1-12 hold whole percentages.
  std::array<int32_t, kStatisticBars + 1> counts{};
  // The persons or marriages counted in buckets 1-12. Ancestors along several lines are
  // counted once for each line, so the count can pass the number of persons.
  uint32_t total = 0;

  // The largest of the twelve percentages.
  int32_t LargestPercentage() const;
};

// Fills the results with the statistic of the kind over the scope (kinds 2-4; "Children pr.
// marriage" always counts every family). Returns false, changing nothing, when the scope needs
// a person and chosen is none. Dates are read in dateFormat.
bool ComputeStatistic(StatisticsResults& results, StatisticKind kind, StatisticScope scope, Person* chosen,
                      Database& db, int dateFormat, const DateRules& rules);

}  // namespace talvikko
