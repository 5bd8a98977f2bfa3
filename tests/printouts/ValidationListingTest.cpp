// The validation listing on the recording context: each subject named once for its run of
// findings and again at the top of a new page, the finding texts with their dates and ages,
// and the text file.

#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "printouts/PrintoutTitle.h"
#include "printouts/ValidationListing.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko::test {
namespace {

namespace pf = person_finding;
namespace ff = family_finding;

// Most of these tests hand over ready-made findings through List and so look at the layout alone;
// the last one lets the listing find them in the database. Persons and families are added first,
// because a finding refers to its subject by number.
class ValidationListingTest : public PrintoutTest {
 protected:
  ValidationListingTest() {
    settings.dateFormat = 1;
    context().printoutType = printout_type::kValidation;
    context().includeMode = include_mode::kNone;
    // With all three header lines on, a page begins with three header texts, so the tests look for
    // the first subject at index 3.
    context().headerFlags = {true, true, true};
  }

  // A finding is a number, true for a person or false for a family, and a code. The date format
  // and the rules go in with this call, so a test has to set them before it.
  void List(std::vector<ValidationFinding> findings) {
    printouts.SetPrintList(std::make_unique<ValidationPrintList>(std::move(findings), settings.dateFormat, rules));
  }

  // The columns: A at 15 mm, B a "1234 " (five characters of 25 pixels) further, Q 40 mm on.
  static constexpr int kA = 151, kB = 151 + 125, kQ = 151 + 125 + 400;

  DateRules rules = MakeDateRules(2024);
  FamilyBuilder family{db};
};

TEST_F(ValidationListingTest, ASubjectIsNamedOnceForItsFindingsAndTheNextAfterAnEmptyLine) {
  const int hans = family.AddPerson("Hans");
  family.P(hans).Event(kBirth).SetDate("32 Jan 1960");
  const int lone = family.AddFamily(hans, 0, {});
  const int anna = family.AddPerson("Anna", false);
  const int couple = family.AddFamily(hans, anna, {});
  family.F(couple).SetDivorceDate("x");
  // The casts are needed because braces allow no narrowing from int. Hans's two findings make one
  // run, while each family is a subject of its own although he is the husband in both.
  List({{static_cast<int16_t>(hans), true, pf::kBirthDate},
        {static_cast<int16_t>(hans), true, pf::kEventSequence},
        {static_cast<int16_t>(lone), false, ff::kHusbandNotMale},
        {static_cast<int16_t>(couple), false, ff::kDivorceDate},
        {static_cast<int16_t>(couple), false, 99}});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> placed = Placed(pages[0]);
  // The header line, then an empty line: the first subject's name stands on the fourth line.
  ASSERT_EQ(placed.size(), 3u + 9u);
  EXPECT_EQ(placed[2], "101,0 Data-validation");
  const auto at = [](int x, int line, const std::string& text) {
    return std::to_string(x) + "," + std::to_string(line * kLine) + " " + text;
  };
  EXPECT_EQ(placed[3], at(kA, 3, "Hans"));
  EXPECT_EQ(placed[4], at(kB, 4, "Error in date of birth :"));
  EXPECT_EQ(placed[5], at(kQ, 4, "32 Jan 1960"));
  EXPECT_EQ(placed[6], at(kB, 5, "Error in the sequence of birth, christening, death and burial"));
  EXPECT_EQ(placed[7], at(kA, 7, "Hans / ")) << "a family without a wife";
  EXPECT_EQ(placed[8], at(kB, 8, "The husband is not male"));
  EXPECT_EQ(placed[9], at(kA, 10, "Hans / Anna"));
  EXPECT_EQ(placed[10], at(kB, 11, "Error in date of divorce :"));
  EXPECT_EQ(placed[11], at(kQ, 11, "x")) << "a code of no text adds no line";

  // Names in column A have to be bold and findings in column B regular; texts at other positions,
  // such as the dates in column Q, pass unchecked.
  for (const DrawOp& op : pages[0]) {
    if (op.kind != DrawOp::Kind::DrawText) continue;
    if (op.rect.left == kA) {
      EXPECT_EQ(op.font.weight, 700) << op.text;
    } else if (op.rect.left == kB) {
      EXPECT_EQ(op.font.weight, 400) << op.text;
    }
  }
}

TEST_F(ValidationListingTest, AVeryHighAgeShowsTheYearsAndOwnAncestorsTheirTextAlone) {
  const int old = family.AddPerson("Old");
  family.P(old).Event(kBirth).SetDate("01 Jan 1800");
  family.P(old).Event(kDeath).SetDate("01 Jan 1907");
  List({{static_cast<int16_t>(old), true, pf::kVeryHighAge}, {static_cast<int16_t>(old), true, pf::kOwnAncestor}});
  // From 1 January 1800 to 1 January 1907 is 107 full years. The assertion below skips the three
  // header texts.
  const std::vector<std::string> texts = TextsOf(Print()[0]);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
            (std::vector<std::string>{"Old", "Very high age :", "107 years", "Is his/her own ancestor"}));
}

TEST_F(ValidationListingTest, ASubjectGoingOnOverAPageBreakIsNamedAgainAtTheTopOfTheNewPage) {
  // Sixteen lines a page: the header, an empty line, the empty line before the name, the name
  // and twelve findings; the thirteenth begins the next page under the name again.
  const int hans = family.AddPerson("Hans");
  // Twenty copies of one finding form a single run: twelve go on the first page and the other
  // eight on the second, where the name takes a line again.
  List(std::vector<ValidationFinding>(20, {static_cast<int16_t>(hans), true, pf::kEventSequence}));
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> first = TextsOf(pages[0]), second = TextsOf(pages[1]);
  EXPECT_EQ(first.size(), 3u + 1u + 12u);
  ASSERT_EQ(second.size(), 3u + 1u + 8u);
  EXPECT_EQ(second[2], "Data-validation");
  EXPECT_EQ(second[3], "Hans");
  EXPECT_EQ(Placed(pages[1])[3], "151,180 Hans");
}

TEST_F(ValidationListingTest, TheTextFileHoldsTheLinesWithTabsBeforeEveryText) {
  const int hans = family.AddPerson("Hans");
  family.P(hans).Event(kDeath).SetDate("1960-01-01");
  List({{static_cast<int16_t>(hans), true, pf::kDeathDate}, {static_cast<int16_t>(hans), true, pf::kMarriageSequence}});
  // The page header is not in the file. A line break stands before a line and not after it, so the
  // text ends without one.
  EXPECT_EQ(WriteFile(),
            "\r\n\r\n\tHans\r\n\tError in date of death :\t1960-01-01\r\n\tError in the sequence of marriages");
}

TEST_F(ValidationListingTest, TheValidationReplacesThePrintListAndSetsEveryHeaderLine) {
  context().printoutType = printout_type::kPersonList;
  context().includeMode = include_mode::kAllPersons;
  context().headerFlags = {false, true, false};
  // Even when the result is false the context gets the new, empty list, so what was listed before
  // cannot remain in it.
  EXPECT_FALSE(StartValidationListing(printouts, db, settings.dateFormat, rules)) << "nothing to list";
  ASSERT_NE(context().printList, nullptr);
  EXPECT_EQ(context().printList->count(), 0);

  const int hans = family.AddPerson("Hans");
  family.P(hans).Event(kBirth).SetDate("x");
  EXPECT_TRUE(StartValidationListing(printouts, db, settings.dateFormat, rules));
  EXPECT_EQ(context().printoutType, printout_type::kValidation);
  EXPECT_EQ(context().includeMode, include_mode::kNone);
  EXPECT_EQ(context().headerFlags, (std::array<bool, kHeaderFlagCount>{true, true, true}));
  // The context holds the list by its base type; the cast proves which kind it is and gives access
  // to the findings, which At counts from 1.
  const auto* list = dynamic_cast<const ValidationPrintList*>(context().printList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->At(1), (ValidationFinding{static_cast<int16_t>(hans), true, pf::kBirthDate}));
  EXPECT_EQ(PrintoutTitle(context()), "Data-validation");
}

}  // namespace
}  // namespace talvikko::test
