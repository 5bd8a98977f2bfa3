#pragma once
// The validation listing: the data validation's findings, each subject (a person, or a family
// by its spouses' names) named once for a run of its findings and again at the top of a new
// page, and every finding as its text with the date or age it is about.

#include <memory>
#include <vector>

#include "dates/DateRules.h"
#include "printouts/PageLayout.h"
#include "printouts/PrintList.h"
#include "printouts/PrintoutsState.h"
#include "validation/ValidationFinding.h"

namespace talvikko {

// The findings of one validation run in their order, with the date format and rules they were
// made under, by which the listing reads the ages it prints.
class ValidationPrintList final : public PrintList {
 public:
  ValidationPrintList(std::vector<ValidationFinding> findings, int dateFormat, const DateRules& rules)
      : findings_(std::move(findings)), dateFormat_(dateFormat), rules_(rules) {}

  int count() const override { return static_cast<int>(findings_.size()); }
  // Item 1..count.
  const ValidationFinding& At(int item) const { return findings_.at(static_cast<std::size_t>(item - 1)); }
  int dateFormat() const { return dateFormat_; }
  const DateRules& rules() const { return rules_; }

 private:
  std::vector<ValidationFinding> findings_;
  int dateFormat_;
  const DateRules& rules_;
};

std::unique_ptr<PageLayout> MakeValidationListingLayout();

// The data validation's start of its listing: the findings of the whole database become the
// print list (the previous one is discarded), with every header line and no persons named in
// the title. True when there is anything to list, so that the printout window is to open.
bool StartValidationListing(PrintoutsState& printouts, const Database& db, int dateFormat, const DateRules& rules);

}  // namespace talvikko
