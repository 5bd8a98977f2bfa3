/*
 * Composes the title in steps: the kind's start text, or the statistic's own title when the kind
 * has none, then the covered persons if the kind asks for them, then a cut to the maximum length.
 * An unknown printout type gives an empty title.
 */
#include "printouts/PrintoutTitle.h"

#include "model/Database.h"
#include "model/Person.h"
#include "printouts/PrintContext.h"
#include "printouts/PrintoutKinds.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {
namespace {

std::string ChosenName(const PrintContext& context) {
  // Without a database or a live person the name is empty, and the title ends with the suffix
  // text.
  const Person* person = context.db ? LivePersonByNumber(*context.db, context.chosenPerson) : nullptr;
  return person ? std::string(person->Name()) : std::string();
}

std::string IncludeSuffix(const PrintContext& context) {
  switch (context.includeMode) {
    case include_mode::kOnePerson: return ChosenName(context);
    case include_mode::kAncestors: return LoadText(text_id::kSuffixAncestors) + ChosenName(context);
    case include_mode::kDescendants: return LoadText(text_id::kSuffixDescendants) + ChosenName(context);
    case include_mode::kAllPersons: return LoadText(text_id::kSuffixAllPersons);
    default: return {};
  }
}

}  // namespace

std::string PrintoutTitle(const PrintContext& context) {
  const PrintoutKind* kind = FindPrintoutKind(context.printoutType);
  if (!kind) return {};
  std::string title;
  if (kind->titleText != 0) {
    title = LoadText(kind->titleText);
  } else if (context.statistics) {
    title = context.statistics->title;
  }
  if (kind->includeSuffix) title += IncludeSuffix(context);
  // The cut takes characters off the end: a start text of 30 and a name of 60 keep 51 of the name.
  if (title.size() > kMaxPrintoutTitle) title.resize(kMaxPrintoutTitle);
  return title;
}

}  // namespace talvikko
