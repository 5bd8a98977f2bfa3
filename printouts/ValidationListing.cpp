/*
 * Checks the database and prints the findings under the person or family they concern.
 * StartValidationListing runs the check and stores the findings as the print list; the layout
 * later turns them into lines, with TextOf choosing the message and ValueOf the value beside it.
 * The findings refer to their subjects by number, so names and values are looked up when a page is
 * drawn. previous_ carries the current subject from one item to the next.
 */
#include "printouts/ValidationListing.h"

#include <optional>
#include <span>
#include <string>

#include "dates/AgeAtDeath.h"
#include "model/Database.h"
#include "printouts/ListPrintout.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "validation/DataValidation.h"

namespace talvikko {
namespace {

// The texts of the findings by code, and the display item each prints after its text.
struct FindingText {
  int16_t code;
  int text;
  int item;  // 0: the text alone
};

// Markers that ValueOf handles itself instead of passing them to ItemText like the display items
// in the same field.
constexpr int kAgeValue = -1;  // the age at death, in years
constexpr int kMarriageDateValue = -2;
constexpr int kDivorceDateValue = -3;

constexpr FindingText kPersonTexts[] = {
    {person_finding::kBirthDate, text_id::kBirthDateError, display_item::kBirthDate},
    {person_finding::kChristeningDate, text_id::kChristeningDateError, display_item::kChristeningDate},
    {person_finding::kDeathDate, text_id::kDeathDateError, display_item::kDeathDate},
    {person_finding::kBurialDate, text_id::kBurialDateError, display_item::kBurialDate},
    {person_finding::kEventSequence, text_id::kEventSequenceError, 0},
    {person_finding::kVeryHighAge, text_id::kVeryHighAge, kAgeValue},
    {person_finding::kMarriageSequence, text_id::kMarriageSequenceError, 0},
    {person_finding::kOwnAncestor, text_id::kOwnAncestor, 0},
};
constexpr FindingText kFamilyTexts[] = {
    {family_finding::kHusbandNotMale, text_id::kHusbandNotMale, 0},
    {family_finding::kWifeNotFemale, text_id::kWifeNotFemale, 0},
    {family_finding::kMarriageDate, text_id::kMarriageDateError, kMarriageDateValue},
    {family_finding::kDivorceDate, text_id::kDivorceDateError, kDivorceDateValue},
    {family_finding::kDivorcedBeforeMarried, text_id::kDivorcedBeforeMarried, 0},
    {family_finding::kChildrenSequence, text_id::kChildrenSequenceError, 0},
};

// isPerson selects the table, so a code has to be unique only within its own one. A code without
// an entry gives null, and ProduceItem then writes no message line.
const FindingText* TextOf(const ValidationFinding& finding) {
  const std::span<const FindingText> texts = finding.isPerson ? std::span<const FindingText>(kPersonTexts) : kFamilyTexts;
  for (const FindingText& t : texts) {
    if (t.code == finding.code) return &t;
  }
  return nullptr;
}

std::string PersonName(const Database& db, int16_t number) {
  const Person* person = LivePersonByNumber(db, number);
  return person ? ItemText(*person, display_item::kName, false) : std::string();
}

// A person by name; a family by the husband's name, " / " and the wife's name.
std::string SubjectName(const Database& db, const ValidationFinding& finding) {
  if (finding.isPerson) return PersonName(db, finding.subject);
  const Family* family = LiveFamilyByNumber(db, finding.subject);
  if (!family) return {};
  // A partner without a live record leaves that side empty, but the separator stays.
  return PersonName(db, family->husband()) + " / " + PersonName(db, family->wife());
}

std::string ValueOf(const ValidationFinding& finding, const FindingText& text, const Database& db,
                    const ValidationPrintList& list) {
  if (finding.isPerson) {
    const Person* person = LivePersonByNumber(db, finding.subject);
    if (!person) return {};
    if (text.item != kAgeValue) return ItemText(*person, text.item, false);
    // The age is worked out with the date format and rules that were also handed to the check; the
    // list carries them along.
    return std::to_string(AgeAtDeath(*person, list.dateFormat(), list.rules())) + LoadText(text_id::kYears);
  }
  const Family* family = LiveFamilyByNumber(db, finding.subject);
  if (!family) return {};
  // Whatever is not the marriage date is taken as the divorce date, so a third family value needs
  // a branch of its own here.
  return std::string(text.item == kMarriageDateValue ? family->marriage().date() : family->divorceDate());
}

class ValidationListingLayout final : public ListLayout {
 protected:
  void StartPage(ListPrintout& p, int page) override {
    a_ = p.MmX(15);
    b_ = a_ + p.TextWidth("1234 ");
    q_ = b_ + p.MmWidth(40);
    previous_.reset();  // a subject going on over the page break is named again
    p.DrawPageHeader(page);
  }

  bool ProduceItem(ListPrintout& p, int item) override {
    const PrintContext& c = p.context();
    // The cast is unchecked: it relies on StartValidationListing having set the list together with
    // the printout type.
    const auto& list = static_cast<const ValidationPrintList&>(*c.printList);
    const ValidationFinding& finding = list.At(item);
    const Subject subject{finding.subject, finding.isPerson};
    // Neighbouring findings share one name line; a subject that comes back after another one is
    // named again.
    if (previous_ != subject) {
      previous_ = subject;
      // One step for the empty line above the name, one for the name itself.
      if (!p.NextLine() || !p.NextLine()) return false;
      p.WriteText(a_, SubjectName(*c.db, finding), TextStyle::Bold);
    }
    const FindingText* text = TextOf(finding);
    if (!text) return true;
    if (!p.NextLine()) return false;
    p.WriteText(b_, LoadText(text->text));
    if (text->item != 0) p.WriteText(q_, ValueOf(finding, *text, *c.db, list));
    return true;
  }

 private:
  // Both fields are needed, as person 5 and family 5 are different subjects.
  struct Subject {
    int16_t number;
    bool isPerson;
    friend bool operator==(const Subject&, const Subject&) = default;
  };

  int a_ = 0, b_ = 0, q_ = 0;
  std::optional<Subject> previous_;
};

}  // namespace

std::unique_ptr<PageLayout> MakeValidationListingLayout() { return std::make_unique<ValidationListingLayout>(); }

bool StartValidationListing(PrintoutsState& printouts, const Database& db, int dateFormat, const DateRules& rules) {
  // Frees the old list first, so the context refers to no list while the database is checked.
  printouts.DiscardPrintList();
  auto list = std::make_unique<ValidationPrintList>(ValidateDatabase(db, dateFormat, rules), dateFormat, rules);
  // Read before the move below, which leaves the local pointer empty.
  const bool found = list->count() > 0;
  printouts.SetPrintList(std::move(list));
  // Filled in even when nothing was found; the result just tells whether there is something to
  // list.
  PrintContext& context = printouts.context;
  context.printoutType = printout_type::kValidation;
  context.includeMode = include_mode::kNone;
  context.headerFlags.fill(true);
  return found;
}

}  // namespace talvikko
