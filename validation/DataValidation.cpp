/*
 * Walks the persons and then the families of the database and gathers findings in one list. Each
 * date is first turned into a number, with 0 for one that cannot be compared, and the order checks
 * work on these numbers alone. The checks on a person look into his families and those on a family
 * into its children, but a date that does not fit is reported only with the record it belongs to.
 * Persons who are their own ancestors are found beforehand for the whole database.
 */
#include "validation/DataValidation.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "dates/AgeAtDeath.h"
#include "dates/DateCheck.h"
#include "validation/OwnAncestors.h"

namespace talvikko {
namespace {

// The two are separate because a date can fit and still have the value 0: fits decides on a
// finding, value feeds the comparisons.
struct CheckedValue {
  bool fits;
  int32_t value;  // 0 for an empty date, free format, or a date that does not fit
};

// Keeps references to the database, the rules and the findings, so all three must outlive it.
class Checker {
 public:
  Checker(const Database& db, int dateFormat, const DateRules& rules, std::vector<ValidationFinding>& findings)
      : db_(db), dateFormat_(dateFormat), rules_(rules), findings_(findings) {}

  void CheckPerson(const Person& person, bool ownAncestor) {
    const int16_t number = person.number();
    std::array<int32_t, 4> events{};
    for (int e = kBirth; e <= kBurial; ++e) {
      const CheckedValue date = Check(person.Event(e).date());
      // The code is the birth code plus the event's offset, so the date codes must follow each
      // other in the order of the events.
      if (!date.fits) Add(number, true, static_cast<int16_t>(person_finding::kBirthDate + e - kBirth));
      events[static_cast<std::size_t>(e - kBirth)] = date.value;
    }
    // Equal dates pass here, so a christening on the day of birth gives no finding.
    AddPerOutOfOrder(events, Equal::InOrder, number, true, person_finding::kEventSequence);
    // An age of exactly 130 passes; 131 is reported.
    if (AgeAtDeath(person, dateFormat_, rules_) > kHighestPlausibleAge) Add(number, true, person_finding::kVeryHighAge);
    values_.clear();
    for (int k = 1; k <= person.marriageCount(); ++k) values_.push_back(MarriageValue(person.Marriage(k)));
    AddPerOutOfOrder(values_, Equal::OutOfOrder, number, true, person_finding::kMarriageSequence);
    if (ownAncestor) Add(number, true, person_finding::kOwnAncestor);
  }

  void CheckFamily(const Family& family) {
    const int16_t number = family.number();
    const Person* husband = LivePersonByNumber(db_, family.husband());
    const Person* wife = LivePersonByNumber(db_, family.wife());
    if (husband && !husband->IsMale()) Add(number, false, family_finding::kHusbandNotMale);
    if (wife && wife->IsMale()) Add(number, false, family_finding::kWifeNotFemale);
    const CheckedValue married = Check(family.marriage().date());
    if (!married.fits) Add(number, false, family_finding::kMarriageDate);
    const CheckedValue divorced = Check(family.divorceDate());
    if (!divorced.fits) Add(number, false, family_finding::kDivorceDate);
    // Needs both dates; a divorce on the wedding day passes.
    if (married.value > 0 && divorced.value > 0 && divorced.value < married.value)
      Add(number, false, family_finding::kDivorcedBeforeMarried);
    values_.clear();
    for (int i = 1; i <= family.childCount(); ++i) values_.push_back(BirthValue(family.Child(i)));
    AddPerOutOfOrder(values_, Equal::OutOfOrder, number, false, family_finding::kChildrenSequence);
  }

 private:
  CheckedValue Check(std::string_view text) const {
    DateCheck check;
    const bool fits = CheckedDate(text, dateFormat_, rules_, check);
    return {fits, fits ? check.value : 0};
  }

  int32_t MarriageValue(int16_t familyNumber) const {
    const Family* family = LiveFamilyByNumber(db_, familyNumber);
    // A missing family counts as no date. A date that does not fit gives no finding here, since
    // CheckFamily reports it.
    return family ? Check(family->marriage().date()).value : 0;
  }

  int32_t BirthValue(int16_t personNumber) const {
    const Person* person = LivePersonByNumber(db_, personNumber);
    return person ? Check(person->Event(kBirth).date()).value : 0;
  }

  enum class Equal { InOrder, OutOfOrder };

  // One finding for each value after the first that lies before the latest of those before
  // it (or on it, when equal values count as out of order). Values of 0 (no usable date) are
  // passed over: they neither raise the latest value nor are compared.
  void AddPerOutOfOrder(std::span<const int32_t> values, Equal equal, int16_t subject, bool isPerson, int16_t code) {
    // Comparing with the latest value so far, not just the neighbour, gives 5, 0, 3, 4 two
    // findings, for 3 and for 4. The 0 hides nothing, as 5 stays the largest.
    int32_t largest = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
      largest = std::max(largest, values[i - 1]);
      const bool before = equal == Equal::OutOfOrder ? values[i] <= largest : values[i] < largest;
      if (values[i] != 0 && before) Add(subject, isPerson, code);
    }
  }

  void Add(int16_t subject, bool isPerson, int16_t code) { findings_.push_back({subject, isPerson, code}); }

  const Database& db_;
  int dateFormat_;
  const DateRules& rules_;
  std::vector<ValidationFinding>& findings_;
  std::vector<int32_t> values_;  // the marriage or birth dates being compared
};

}  // namespace

std::vector<ValidationFinding> ValidateDatabase(const Database& db, int dateFormat, const DateRules& rules) {
  std::vector<ValidationFinding> findings;
  findings.reserve(100);
  Checker checker(db, dateFormat, rules, findings);
  const std::vector<bool> ownAncestors = PersonsOwnAncestors(db);
  std::size_t position = 0;
  for (const auto& person : db.persons) {
    if (!person->IsPlaceholder()) checker.CheckPerson(*person, ownAncestors[position]);
    // Counts placeholders too, because the own-ancestor flags are indexed by position in the whole
    // person list; skipping them would shift the flags onto other persons.
    ++position;
  }
  for (const auto& family : db.families) {
    if (!family->IsPlaceholder()) checker.CheckFamily(*family);
  }
  return findings;
}

}  // namespace talvikko
