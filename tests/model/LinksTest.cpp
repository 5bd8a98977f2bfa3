// The link operations between persons and families, with the user's answers scripted.

#include "model/Links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ScriptedPrompts.h"
#include "model/ListMove.h"
#include "tests/support/Records.h"

namespace talvikko {
namespace {

using test::ScriptedPrompts;
using test::Shown;

// A database of persons given by sex (true = male), numbered 1.. in order, and families
// built through the link operations.
class LinksTest : public ::testing::Test {
 protected:
  // Numbers follow the order of appending and run on over repeated calls, so a test may add
  // persons in several batches.
  void AddPersons(std::initializer_list<bool> males) {
    for (bool male : males) test::AppendPerson(db, "", male);
  }
  // A family with the given husband, wife (0 = none) and children.
  Family& AddFamily(int husband, int wife, std::initializer_list<int> children) {
    // Families too are numbered from 1 in the order they are added; the tests refer to them by
    // these numbers.
    Family& f = test::AppendFamily(db);
    // A link refused during the set-up fails the test here, and the message it showed would stay
    // in prompts.shown, which later checks compare as a whole.
    if (husband) {
      EXPECT_TRUE(SetHusband(P(husband), f, prompts));
    }
    if (wife) {
      EXPECT_TRUE(SetWife(P(wife), f, prompts));
    }
    for (int c : children) EXPECT_TRUE(AddChild(P(c), f));
    return f;
  }
  // The result is dereferenced without a check, so n must lie between 1 and the count. A
  // placeholder is returned as well, which lets tests look at a deleted record.
  Person& P(int n) { return *PersonByNumber(db, n); }
  Family& F(int n) { return *FamilyByNumber(db, n); }

  Database db;
  ScriptedPrompts prompts;
};

TEST_F(LinksTest, LookupByNumberGivesNoneOutsideTheList) {
  AddPersons({true, false});
  AddFamily(1, 2, {});
  // With two persons in the list, 0 and 3 are the numbers just outside it on either side.
  EXPECT_EQ(PersonByNumber(db, 0), nullptr);
  EXPECT_EQ(PersonByNumber(db, 3), nullptr);
  EXPECT_EQ(PersonByNumber(db, -1), nullptr);
  EXPECT_EQ(PersonByNumber(db, 2)->number(), 2);
  EXPECT_EQ(FamilyByNumber(db, 0), nullptr);
  EXPECT_EQ(FamilyByNumber(db, 2), nullptr);
  EXPECT_EQ(FamilyByNumber(std::as_const(db), 1)->number(), 1);

  // A placeholder is found by its number, but is no live record.
  db.persons.ReplaceWithPlaceholder(2);
  db.families.ReplaceWithPlaceholder(1);
  ASSERT_NE(PersonByNumber(db, 2), nullptr);
  EXPECT_EQ(LivePersonByNumber(db, 2), nullptr);
  // Comparing addresses shows that the lookup gives the record in the list itself and not a copy.
  EXPECT_EQ(LivePersonByNumber(std::as_const(db), 1), &P(1));
  EXPECT_EQ(LivePersonByNumber(db, 3), nullptr);
  ASSERT_NE(FamilyByNumber(db, 1), nullptr);
  EXPECT_EQ(LiveFamilyByNumber(std::as_const(db), 1), nullptr);
}

TEST_F(LinksTest, SpouseOfTheWrongSexIsRefused) {
  AddPersons({true, false});
  Family& f = AddFamily(0, 0, {});
  EXPECT_FALSE(SetHusband(P(2), f, prompts));
  EXPECT_FALSE(SetWife(P(1), f, prompts));
  // Each refusal shows its own message; the checks below make sure that neither side of the link
  // was touched.
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kWrongSex, true}, {msg::kWrongSex, true}}));
  EXPECT_EQ(f.husband(), 0);
  EXPECT_EQ(f.wife(), 0);
  EXPECT_EQ(P(1).marriageCount(), 0);
  EXPECT_EQ(P(2).marriageCount(), 0);
}

TEST_F(LinksTest, SetHusbandLinksBothSides) {
  AddPersons({true});
  Family& f = AddFamily(1, 0, {});
  EXPECT_EQ(f.husband(), 1);
  EXPECT_EQ(P(1).marriageCount(), 1);
  EXPECT_EQ(P(1).Marriage(1), 1);
  // Setting the husband a family already has counts as success, not as a refusal.
  EXPECT_TRUE(SetHusband(P(1), f, prompts));  // again: no second entry
  EXPECT_EQ(P(1).marriageCount(), 1);
}

TEST_F(LinksTest, SeventhMarriageIsRefused) {
  AddPersons({true});
  // All six of these must succeed inside AddFamily, so the limit is tested exactly: six marriages
  // are accepted and the next one is refused.
  for (int i = 0; i < 6; ++i) AddFamily(1, 0, {});
  Family& seventh = AddFamily(0, 0, {});
  EXPECT_FALSE(SetHusband(P(1), seventh, prompts));
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kSixMarriages, true}}));
  EXPECT_EQ(seventh.husband(), 0);
  EXPECT_EQ(P(1).marriageCount(), 6);
}

TEST_F(LinksTest, AddChildTwiceAddsOnce) {
  AddPersons({true, false});
  Family& f = AddFamily(1, 0, {});
  EXPECT_TRUE(AddChild(P(2), f));
  // Unlike a repeated SetHusband, a repeated AddChild reports false, though the link is in place.
  EXPECT_FALSE(AddChild(P(2), f));
  EXPECT_EQ(f.childCount(), 1);
  EXPECT_EQ(f.Child(1), 2);
  EXPECT_EQ(P(2).parentFamily(), 1);
}

TEST_F(LinksTest, ThirtySeventhChildIsRefused) {
  AddPersons({true});
  // One man and 37 women give persons 1-38. Children 2-37 fill the 36 places of the family, and 38
  // is the one too many.
  for (int i = 0; i < 37; ++i) AddPersons({false});
  Family& f = AddFamily(1, 0, {});
  for (int c = 2; c <= 37; ++c) ASSERT_TRUE(AddChild(P(c), f));
  EXPECT_FALSE(AddChild(P(38), f));
  EXPECT_EQ(f.childCount(), 36);
  EXPECT_EQ(P(38).parentFamily(), 0);
}

TEST_F(LinksTest, MoveChildSwapsNeighboursAndAlwaysSetsDataChanged) {
  AddPersons({true, false, false, false});
  Family& f = AddFamily(1, 0, {2, 3, 4});
  // Cleared after the set-up, so that only MoveChild can have set it when it is checked.
  db.dataChanged = false;
  // Position 3 is the last, so there is no neighbour below and the order stays, yet the flag is
  // still set.
  MoveChild(db, f, 3, kMoveDown);
  EXPECT_TRUE(db.dataChanged);
  EXPECT_EQ((std::vector<int>{f.Child(1), f.Child(2), f.Child(3)}), (std::vector<int>{2, 3, 4}));
  // The children at positions 3 and 2 change places: 2, 3, 4 becomes 2, 4, 3.
  MoveChild(db, f, 3, kMoveUp);
  EXPECT_EQ((std::vector<int>{f.Child(1), f.Child(2), f.Child(3)}), (std::vector<int>{2, 4, 3}));
}

// In these cases a family survives while it still joins at least two persons, one of them a
// spouse. A father with one child left stays a family; a lone spouse, or two children without a
// parent, does not.
TEST_F(LinksTest, RemoveFromFamilyKeepsOrDissolves) {
  // Persons: 1 husband, 2 wife, 3 and 4 children.
  const struct {
    const char* what;
    int husband, wife;
    std::initializer_list<int> children;
    int removed;
    bool dissolved;
  } cases[] = {
      {"husband of a childless couple", 1, 2, {}, 1, true},
      {"only child of a couple", 1, 2, {3}, 3, false},
      {"one of two children of a single father", 1, 0, {3, 4}, 3, false},
      {"only child of a single father", 1, 0, {3}, 3, true},
      {"only spouse of a family with children", 1, 0, {3, 4}, 1, true},
      {"wife of a family with children", 1, 2, {3}, 2, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Starting from an empty database makes the family number 1 and the persons 1-4 again in each
    // case.
    db = Database{};
    AddPersons({true, false, true, false});
    Family& f = AddFamily(k.husband, k.wife, k.children);
    EXPECT_EQ(RemoveFromFamily(db, k.removed, f), k.dissolved);
    const Family& now = F(1);
    EXPECT_EQ(now.IsPlaceholder(), k.dissolved);
    // A dissolved family keeps its place in the list as a placeholder, so the numbers of other
    // families would not shift.
    EXPECT_EQ(db.families.count(), 1);
    for (int n = 1; n <= 4; ++n) {
      // Dissolving unlinks everyone, otherwise only the removed person loses the link. When wife 2
      // leaves husband 1 and child 3, persons 1 and 3 stay linked and 2 does not; person 4 never
      // was.
      const bool linked = !k.dissolved && n != k.removed;
      const bool wasSpouse = n == k.husband || n == k.wife;
      const bool wasChild = std::find(k.children.begin(), k.children.end(), n) != k.children.end();
      EXPECT_EQ(P(n).marriageCount(), wasSpouse && linked ? 1 : 0) << "person " << n;
      EXPECT_EQ(P(n).parentFamily(), wasChild && linked ? 1 : 0) << "person " << n;
    }
    if (!k.dissolved) {
      EXPECT_NE(now.husband(), k.removed);
      EXPECT_NE(now.wife(), k.removed);
      // The family's own side must have forgotten the removed person too, not just the person's
      // record.
      for (int i = 1; i <= now.childCount(); ++i) EXPECT_NE(now.Child(i), k.removed);
    }
  }
}

TEST_F(LinksTest, RemovedChildLeavesTheOthersInOrder) {
  AddPersons({true, false, false, false});
  Family& f = AddFamily(1, 0, {2, 3, 4});
  // False means that the family was kept: the father and two children remain.
  EXPECT_FALSE(RemoveFromFamily(db, 2, f));
  EXPECT_EQ(f.childCount(), 2);
  EXPECT_EQ(f.Child(1), 3);
  EXPECT_EQ(f.Child(2), 4);
  // The position freed at the end reads as 0, with no trace of the child that moved up from it.
  EXPECT_EQ(f.Child(3), 0);
}

TEST_F(LinksTest, DeletePersonWithThreeMarriages) {
  // 1 is married to 2 (with child 5), to 3 (no child) and to 4 (no wife left after him).
  AddPersons({true, false, false, false, true, true});
  // These become families 1, 2 and 3, in the same order in the man's marriage list. Several in a
  // row matter because dropping one moves the later ones up: a plain walk by position over {1, 2,
  // 3} would drop 1, then find 3 at position 2 and miss family 2.
  AddFamily(1, 2, {5});
  AddFamily(1, 3, {});
  AddFamily(1, 0, {6});
  P(4).SetAdoptiveFatherNumber(1);
  DeletePerson(db, P(1), true);

  EXPECT_TRUE(db.dataChanged);
  EXPECT_TRUE(P(1).IsPlaceholder());
  // The deleted person still occupies number 1, so the numbers stored in other records keep their
  // meaning.
  EXPECT_EQ(db.persons.count(), 6);
  // Family 1 keeps its wife and child; families 2 and 3 have lost their purpose.
  EXPECT_EQ(F(1).husband(), 0);
  EXPECT_EQ(F(1).wife(), 2);
  EXPECT_EQ(F(1).childCount(), 1);
  // Family 2 is left with wife 3 alone, family 3 with child 6 and no parent.
  EXPECT_TRUE(F(2).IsPlaceholder());
  EXPECT_TRUE(F(3).IsPlaceholder());
  EXPECT_EQ(P(2).marriageCount(), 1);
  EXPECT_EQ(P(3).marriageCount(), 0);
  EXPECT_EQ(P(5).parentFamily(), 1);
  EXPECT_EQ(P(6).parentFamily(), 0);
  EXPECT_EQ(P(4).adoptiveFatherNumber(), 1);  // plain references stay
}

TEST_F(LinksTest, DeletePersonStillBeingCreatedLeavesTheList) {
  AddPersons({true, false});
  AddFamily(1, 0, {2});
  // This person is a local object that was never appended. It names family 1 as its parents, but
  // the family does not list it as a child.
  Person created(3);
  created.SetParentFamily(1);
  DeletePerson(db, created, false);
  // With false as the last argument no record in the list may be turned into a placeholder; the
  // change flag is set all the same.
  EXPECT_EQ(db.persons.count(), 2);
  EXPECT_FALSE(P(1).IsPlaceholder());
  EXPECT_TRUE(db.dataChanged);
}

TEST_F(LinksTest, DeletePersonRemovesTheChildLink) {
  AddPersons({true, false, true});
  AddFamily(1, 2, {3});
  DeletePerson(db, P(3), true);
  // The couple remains, so losing the only child does not dissolve the family.
  EXPECT_EQ(F(1).childCount(), 0);
  EXPECT_FALSE(F(1).IsPlaceholder());
  EXPECT_TRUE(P(3).IsPlaceholder());
}

TEST_F(LinksTest, LinkSpousesOfTheSameSexSaysNothing) {
  AddPersons({true, true, false, false});
  EXPECT_FALSE(LinkSpouses(db, P(1), P(2), prompts));
  EXPECT_FALSE(LinkSpouses(db, P(3), P(4), prompts));
  // The caller learns of this refusal from the return value alone, unlike SetHusband and SetWife,
  // which show a message for a wrong sex.
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.beeps, 0);
  EXPECT_EQ(db.families.count(), 0);
}

TEST_F(LinksTest, LinkSpousesMakesANewFamily) {
  AddPersons({false, true});
  // The woman is passed first on purpose: the places are given by sex, not by the order of the
  // arguments.
  ASSERT_TRUE(LinkSpouses(db, P(1), P(2), prompts));
  ASSERT_EQ(db.families.count(), 1);
  EXPECT_EQ(F(1).husband(), 2);
  EXPECT_EQ(F(1).wife(), 1);
  EXPECT_EQ(P(1).Marriage(1), 1);
  EXPECT_EQ(P(2).Marriage(1), 1);
}

TEST_F(LinksTest, LinkSpousesAlreadyMarried) {
  AddPersons({true, false});
  AddFamily(1, 2, {});
  EXPECT_FALSE(LinkSpouses(db, P(2), P(1), prompts));
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kAlreadyMarried, true}}));
  EXPECT_EQ(db.families.count(), 1);
}

TEST_F(LinksTest, LinkSpousesOffersTheFamilyWithAnEmptyPlace) {
  // Woman 2 has family 2 without a husband; answering no leads to a new family 3.
  AddPersons({true, false, true, false});
  // Family 1 has both spouses and belongs to neither person being linked, so it must not be
  // offered.
  AddFamily(3, 4, {});
  AddFamily(0, 2, {});
  prompts.useMarriage = {false};
  ASSERT_TRUE(LinkSpouses(db, P(1), P(2), prompts));
  // The offer is made once, for family 2; after the refusal that family keeps its empty place.
  EXPECT_EQ(prompts.familiesOffered, std::vector<int>{2});
  ASSERT_EQ(db.families.count(), 3);
  EXPECT_EQ(F(3).number(), 3);
  EXPECT_EQ(F(3).husband(), 1);
  EXPECT_EQ(F(3).wife(), 2);
  EXPECT_EQ(F(2).husband(), 0);

  // Answering yes puts the man into the offered family.
  db = Database{};
  AddPersons({true, false});
  AddFamily(0, 2, {});
  prompts.useMarriage = {true};
  ASSERT_TRUE(LinkSpouses(db, P(1), P(2), prompts));
  EXPECT_EQ(db.families.count(), 1);
  EXPECT_EQ(F(1).husband(), 1);
  EXPECT_EQ(P(1).Marriage(1), 1);
}

TEST_F(LinksTest, LinkSpousesWithSixMarriages) {
  // Man 1 has a family without a wife; woman 2 has six without a husband. His family is not
  // offered to her, who cannot take a seventh; hers are offered to him and declined.
  AddPersons({true, false});
  AddFamily(1, 0, {});
  for (int i = 0; i < 6; ++i) AddFamily(0, 2, {});
  // One scripted answer for each of the woman's six families.
  prompts.useMarriage = {false, false, false, false, false, false};
  EXPECT_FALSE(LinkSpouses(db, P(1), P(2), prompts));
  // Family 1, the man's own, is missing from the offers because joining it would be her seventh
  // marriage.
  EXPECT_EQ(prompts.familiesOffered, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // With all offers declined only a new family is left, and that too would be her seventh. The
  // message appears once, and no family is added.
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{msg::kSixMarriages, true}}));
  EXPECT_EQ(db.families.count(), 7);
  EXPECT_EQ(P(1).marriageCount(), 1);
}

}  // namespace
}  // namespace talvikko
