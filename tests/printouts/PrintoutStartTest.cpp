// The print lists of the starters: which persons, in which order, and what the context keeps.

#include <vector>

#include "PrintoutFixture.h"
#include "model/PersonEntry.h"
#include "printouts/PrintoutStart.h"
#include "printouts/PrintoutTitle.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko::test {
namespace {

// Starts printouts on a small family database and checks which person numbers reach the print
// list, in which order, and what the shared context keeps. A test adds persons and families
// through the builder, starts a printout, and then reads the list left in the printouts state;
// titles are built from the context, so they too are asked for after the start. A refused start
// leaves no list to read.
class PrintoutStartTest : public PrintoutTest {
 protected:
  PrintoutStartTest() : family(db) {}

  // Reads the list by its 1-based positions. It needs a start that succeeded: the list pointer is
  // dereferenced unchecked, and the reference cast throws if the list is of another kind.
  std::vector<int> Listed() const {
    std::vector<int> numbers;
    const auto& list = dynamic_cast<const PersonPrintList&>(*printouts.printList);
    for (int i = 1; i <= list.count(); ++i) numbers.push_back(list.NumberAt(i));
    return numbers;
  }

  // A picked number of 0 stands for no chosen person and is passed on as a null pointer.
  bool Ok(int16_t type, int16_t include, int16_t sort, int picked) {
    SelectionChoice choice;
    choice.printoutType = type;
    choice.includeMode = include;
    choice.sortOrder = sort;
    choice.picked = picked ? &family.P(picked) : nullptr;
    return StartSelectedPrintout(printouts, db, choice, 1, MakeDateRules(2024));
  }

  FamilyBuilder family;
};

TEST_F(PrintoutStartTest, CommonAncestorsOfBothParentsArePrintedTwice) {
  const int grandpa = family.AddPerson("Grandpa");
  const int grandma = family.AddPerson("Grandma", false);
  const int father = family.AddPerson("Father");
  const int aunt = family.AddPerson("Aunt", false);
  family.AddFamily(grandpa, grandma, {father, aunt});
  const int mother = family.AddPerson("Mother", false);
  family.AddFamily(family.AddPerson("Uncle"), aunt, {mother});  // the mother is the father's niece
  const int child = family.AddPerson("Child");
  family.AddFamily(father, mother, {child});
  ASSERT_TRUE(Ok(printout_type::kPersonList, include_mode::kAncestors, kSortNone, child));
  // The father's line is followed to its end before the mother's, and repeated persons are not
  // merged. Numbers follow the order of adding, so the list reads 7, 3, 1, 2, then 5, 6, 4, 1, 2:
  // the grandparents come once through the father and again through the aunt.
  EXPECT_EQ(Listed(), (std::vector<int>{child, father, grandpa, grandma, mother, 6, aunt, grandpa, grandma}));
  EXPECT_EQ(PrintoutTitle(context()), "Person-list for ancestors of Child");
}

TEST_F(PrintoutStartTest, PersonsComeSortedOrInTheOrderCollectedWithoutPlaceholdersAndNamelessOnes) {
  const int carl = family.AddPerson("Carl");
  const int anna = family.AddPerson("Anna", false);
  family.AddPerson("");
  const int bo = family.AddPerson("Bo");
  db.persons.ReplaceWithPlaceholder(family.AddPerson("Gone"));
  ASSERT_TRUE(Ok(printout_type::kPersonList, include_mode::kAllPersons, kSortFirstName, 0));
  EXPECT_EQ(Listed(), (std::vector<int>{anna, bo, carl}));
  EXPECT_EQ(context().sortOrder, kSortFirstName);
  // The person index lists in PersonList order whatever the sorting says.
  ASSERT_TRUE(Ok(printout_type::kPersonIndex, include_mode::kAllPersons, kSortFirstName, 0));
  // The nameless person took number 3 and the placeholder 5, which leaves 1, 2 and 4 in ascending
  // order; the sort that was asked for is replaced in the context as well.
  EXPECT_EQ(Listed(), (std::vector<int>{carl, anna, bo}));
  EXPECT_EQ(context().sortOrder, kSortNone);
}

TEST_F(PrintoutStartTest, WithoutAChosenPersonOnlyAllPersonsAndTheBlankWorksheetsStart) {
  const int anna = family.AddPerson("Anna", false);
  for (int16_t include : {include_mode::kOnePerson, include_mode::kAncestors, include_mode::kDescendants}) {
    EXPECT_FALSE(Ok(printout_type::kPersonList, include, kSortFirstName, 0)) << include;
    EXPECT_EQ(printouts.printList, nullptr);
  }
  SelectionChoice blank;  // every include and sort radio grayed: the modes stay as they were
  blank.printoutType = printout_type::kBlankWorksheets;
  ASSERT_TRUE(StartSelectedPrintout(printouts, db, blank, 1, {}));
  // The last refused start still left its include mode in the context, and the blank choice does
  // not overwrite it.
  EXPECT_EQ(context().includeMode, include_mode::kDescendants);
  EXPECT_EQ(printouts.printList->count(), 10);
  EXPECT_EQ(PrintoutTitle(context()), "10 blank worksheets");
  const auto& list = dynamic_cast<const PersonPrintList&>(*printouts.printList);
  EXPECT_EQ(list.PersonAt(10)->Name(), " ");
  EXPECT_EQ(db.persons.count(), 1);  // the blank person is not entered into PersonList

  ASSERT_TRUE(Ok(printout_type::kPersonList, include_mode::kOnePerson, kSortFirstName, anna));
  EXPECT_EQ(Listed(), std::vector<int>{anna});
}

TEST_F(PrintoutStartTest, DescendantsComeWithTheirGenerationsAndThePersonDialogPrintsOneSheet) {
  const int root = family.AddPerson("Root");
  const int son = family.AddPerson("Son");
  const int grandchild = family.AddPerson("Grandchild", false);
  family.AddFamily(root, 0, {son});
  family.AddFamily(son, 0, {grandchild});
  ASSERT_TRUE(Ok(printout_type::kDescendantSheet, include_mode::kDescendants, kSortLastName, root));
  EXPECT_EQ(Listed(), (std::vector<int>{root, son, grandchild}));
  // Root to son to grandchild is two steps, hence generation 2. The order of descent holds
  // although the choice asks for a sort by last name.
  EXPECT_EQ(family.P(grandchild).generation(), 2);

  // Set by hand beforehand to show that starting a single sheet leaves the chosen data flags
  // alone.
  context().dataFlags[kSexFlag] = true;
  StartPersonSheet(printouts, db, family.P(son));
  EXPECT_EQ(Listed(), std::vector<int>{son});
  EXPECT_EQ(context().printoutType, printout_type::kPersonSheet);
  EXPECT_TRUE(context().dataFlags[kSexFlag]);
  EXPECT_EQ(PrintoutTitle(context()), "All data for Son");
}

TEST_F(PrintoutStartTest, ErasedPersonsLeaveTheListAndATitleIsCutAt81Characters) {
  const int anna = family.AddPerson(std::string(100, 'A'), false);
  const int bo = family.AddPerson("Bo");
  ASSERT_TRUE(Ok(printout_type::kPersonList, include_mode::kAllPersons, kSortNone, anna));
  // Erased after the start, so the list still has an entry for her: position 1 yields null until
  // DropErased closes the gap.
  db.persons.ReplaceWithPlaceholder(anna);
  auto& list = dynamic_cast<PersonPrintList&>(*printouts.printList);
  EXPECT_EQ(list.PersonAt(1), nullptr);
  list.DropErased();
  EXPECT_EQ(Listed(), std::vector<int>{bo});

  const int long1 = family.AddPerson(std::string(100, 'L'));
  ASSERT_TRUE(Ok(printout_type::kPersonList, include_mode::kAncestors, kSortNone, long1));
  const std::string title = PrintoutTitle(context());
  // The words before the name take 29 characters, so a title of 81 keeps 52 of the 100 letters.
  EXPECT_EQ(title.size(), kMaxPrintoutTitle);
  EXPECT_EQ(title.substr(0, 30), "Person-list for ancestors of L");
}

}  // namespace
}  // namespace talvikko::test
