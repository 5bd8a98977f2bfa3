/*
 * Sorts families or persons into twelve bars and turns the counts into percentages. A bucket
 * function answers with a bar from 1 to 12, or 0 when there is no bar for the value, and
 * ComputeStatistic adds one to that count. The total has to be taken from the raw counts before
 * ToPercentages replaces them. Everything is built in a local result and moved into the caller's
 * object at the end, so code that refers to that object finds the new figures there.
 */
#include "statistics/StatisticsResults.h"

#include <algorithm>
#include <vector>

#include "dates/AgeAtDeath.h"
#include "dates/DateCheck.h"
#include "model/Kinship.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

constexpr std::array<const char*, kStatisticBars> kChildrenLabels = {"0", "1", "2", "3", "4", "5",
                                                                     "6", "7", "8", "9", "10", "11>"};
// Each label must match the entry of kAgeBarEnds at the same index, as 61-65 matches the end 65.
constexpr std::array<const char*, kStatisticBars> kAgeLabels = {"0-10",  "11-20", "21-30", "31-40", "41-50", "51-60",
                                                                "61-65", "66-70", "71-75", "76-80", "81-85", "86>"};
// The oldest age of each bar of the age statistic; older ages are not counted.
constexpr std::array<int32_t, kStatisticBars> kAgeBarEnds = {10, 20, 30, 40, 50, 60, 65, 70, 75, 80, 85, 200};

int ChildrenBucket(const Family& family) {
  const int children = family.childCount();
  return children <= 10 ? children + 1 : kStatisticBars;
}

int AgeBucket(int32_t age) {
  if (age < 0) return 0;
  // Finds the first bar whose end is not below the age: 10 gives bar 1, 11 bar 2 and 62 bar 7.
  const auto bar = std::lower_bound(kAgeBarEnds.begin(), kAgeBarEnds.end(), age);
  return bar == kAgeBarEnds.end() ? 0 : static_cast<int>(bar - kAgeBarEnds.begin()) + 1;
}

int MonthBucket(std::string_view date, int dateFormat, const DateRules& rules) {
  DateCheck check;
  if (!CheckedDate(date, dateFormat, rules, check)) return 0;
  // A date can pass the check without a month, as a bare year does; month 0 goes to bucket 0.
  return check.month >= 1 && check.month <= kStatisticBars ? check.month : 0;
}

int PersonBucket(StatisticKind kind, const Person& person, int dateFormat, const DateRules& rules) {
  switch (kind) {
    case StatisticKind::AgeAtDeath: return AgeBucket(AgeAtDeath(person, dateFormat, rules));
    case StatisticKind::MonthOfBirth: return MonthBucket(person.Event(kBirth).date(), dateFormat, rules);
    case StatisticKind::MonthOfDeath: return MonthBucket(person.Event(kDeath).date(), dateFormat, rules);
    case StatisticKind::ChildrenPerMarriage: break;
  }
  return 0;
}

std::string Title(StatisticKind kind, StatisticScope scope, const Person* chosen) {
  if (kind == StatisticKind::ChildrenPerMarriage) return LoadText(text_id::kChildrenPerMarriageTitle);
  // The title texts must follow one another in enum order: MonthOfBirth is 3, less 2, and takes
  // the text one after the age title.
  std::string title = LoadText(text_id::kAgeAtDeathTitle + static_cast<int>(kind) - static_cast<int>(StatisticKind::AgeAtDeath));
  title += LoadText(text_id::kAllPersonsScope + static_cast<int>(scope) - static_cast<int>(StatisticScope::AllPersons));
  if (scope != StatisticScope::AllPersons && chosen) title += chosen->Name();
  return title;
}

// Whole percentages of the total, halves rounded away from zero; all 0 when nothing counted.
void ToPercentages(StatisticsResults& r) {
  if (r.total == 0) return;
  const int64_t total = r.total;
  // Adding total before dividing by twice the total does the rounding: 1 of 8 is (200 + 8) / 16 =
  // 13. Three equal bars give 33 each, so the sum need not be 100.
  for (int i = 1; i <= kStatisticBars; ++i) r.counts[i] = static_cast<int32_t>((r.counts[i] * 200LL + total) / (2 * total));
}

}  // namespace

// Bucket 0 is left out because it still holds a plain count.
int32_t StatisticsResults::LargestPercentage() const { return *std::max_element(counts.begin() + 1, counts.end()); }

bool ComputeStatistic(StatisticsResults& results, StatisticKind kind, StatisticScope scope, Person* chosen,
                      Database& db, int dateFormat, const DateRules& rules) {
  const bool byPerson = kind != StatisticKind::ChildrenPerMarriage;
  if (byPerson && scope != StatisticScope::AllPersons && chosen == nullptr) return false;

  StatisticsResults r;
  r.kind = kind;
  r.scope = scope;
  r.chosenPerson = byPerson && chosen ? chosen->number() : 0;
  for (int i = 1; i <= kStatisticBars; ++i) {
    switch (kind) {
      case StatisticKind::ChildrenPerMarriage: r.labels[i] = kChildrenLabels[i - 1]; break;
      case StatisticKind::AgeAtDeath: r.labels[i] = kAgeLabels[i - 1]; break;
      default: r.labels[i] = rules.months[static_cast<std::size_t>(i)];
    }
  }

  if (!byPerson) {
    for (const auto& family : db.families) {
      if (!family->IsPlaceholder()) ++r.counts[ChildrenBucket(*family)];
    }
  } else if (scope == StatisticScope::AllPersons) {
    for (const auto& person : db.persons) ++r.counts[PersonBucket(kind, *person, dateFormat, rules)];
  } else {
    std::vector<Person*> collected;
    collected.reserve(100);
    if (scope == StatisticScope::AncestorsOf) {
      CollectAncestors(collected, *chosen, db);
    } else {
      CollectDescendants(collected, 0, *chosen, db);
    }
    for (const Person* person : collected) ++r.counts[PersonBucket(kind, *person, dateFormat, rules)];
  }

  // Leaving out bucket 0 keeps persons without a usable value from lowering the percentages.
  for (int i = 1; i <= kStatisticBars; ++i) r.total += static_cast<uint32_t>(r.counts[i]);
  ToPercentages(r);
  r.title = Title(kind, scope, chosen);
  results = std::move(r);
  return true;
}

}  // namespace talvikko
