// The ancestor and descendant traversals, also over data that loop back on themselves.

#include "model/Kinship.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/FamilyBuilder.h"

namespace talvikko {
namespace {

// Twelve persons, numbered 1-12, in families built for each test.
class KinshipTest : public ::testing::Test, protected test::FamilyBuilder {
 protected:
  KinshipTest() : FamilyBuilder(db) {
    for (int n = 1; n <= 12; ++n) AddPerson("");
  }

  static std::vector<int> Numbers(const std::vector<Person*>& list) {
    std::vector<int> numbers;
    for (const Person* p : list) numbers.push_back(p->number());
    return numbers;
  }

  std::vector<int> Ancestors(int number) {
    std::vector<Person*> list;
    CollectAncestors(list, P(number), db);
    return Numbers(list);
  }

  std::vector<int> Descendants(int number) {
    std::vector<Person*> list;
    CollectDescendants(list, 0, P(number), db);
    return Numbers(list);
  }

  Database db;
};

TEST_F(KinshipTest, AncestorsFollowTheFathersLineBeforeTheMothers) {
  AddFamily(2, 3, {1});
  AddFamily(4, 5, {2});
  AddFamily(6, 7, {3});
  AddFamily(0, 9, {7});  // a mother alone
  EXPECT_EQ(Ancestors(1), (std::vector<int>{1, 2, 4, 5, 3, 6, 7, 9}));
  EXPECT_EQ(Ancestors(4), (std::vector<int>{4}));
}

TEST_F(KinshipTest, AnAncestorAlongTwoLinesIsListedForEach) {
  AddFamily(2, 3, {1});
  AddFamily(4, 5, {2, 6});
  AddFamily(6, 7, {3});  // the mother's father is the father's brother
  EXPECT_EQ(Ancestors(1), (std::vector<int>{1, 2, 4, 5, 3, 6, 4, 5, 7}));
}

TEST_F(KinshipTest, DescendantsGoFamilyByFamilyWithTheirGeneration) {
  AddFamily(1, 2, {3, 4});
  AddFamily(1, 5, {6});
  AddFamily(3, 7, {8});
  AddFamily(8, 9, {10});
  EXPECT_EQ(Descendants(1), (std::vector<int>{1, 3, 8, 10, 4, 6}));
  const std::vector<std::pair<int, int>> generations = {{1, 0}, {3, 1}, {8, 2}, {10, 3}, {4, 1}, {6, 1}};
  for (const auto& [person, generation] : generations) EXPECT_EQ(P(person).generation(), generation) << person;
  // Spouses are not collected, and a person without children is alone.
  EXPECT_EQ(Descendants(6), (std::vector<int>{6}));
}

TEST_F(KinshipTest, AStartingGenerationCarriesDown) {
  AddFamily(1, 2, {3});
  std::vector<Person*> list;
  CollectDescendants(list, 5, P(1), db);
  EXPECT_EQ(P(1).generation(), 5);
  EXPECT_EQ(P(3).generation(), 6);
}

TEST_F(KinshipTest, LinksBackIntoTheLineAreNotFollowed) {
  // 1's father is 2, 2's father is 3, and 3's father is 1 again.
  AddFamily(2, 0, {1});
  AddFamily(3, 0, {2});
  AddFamily(1, 0, {3});
  EXPECT_EQ(Ancestors(1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Descendants(1), (std::vector<int>{1, 3, 2}));
}

TEST_F(KinshipTest, APersonWhoIsHisOwnParentEnds) {
  AddFamily(1, 4, {1, 5});
  EXPECT_EQ(Ancestors(1), (std::vector<int>{1, 4}));
  EXPECT_EQ(Descendants(1), (std::vector<int>{1, 5}));
  EXPECT_EQ(P(5).generation(), 1);
}

}  // namespace
}  // namespace talvikko
