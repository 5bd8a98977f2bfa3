// Global atoms: one number per name whatever its case, counted, and forgotten only when every
// party that added the name has deleted it.

#include "platform/Atoms.h"

#include <gtest/gtest.h>

#include <string>

namespace talvikko {
namespace {

TEST(Atoms, OneNumberPerNameWhateverItsCase) {
  const std::size_t before = GlobalAtomsInUse();
  const Atom a = GlobalAddAtom("progman");
  const Atom b = GlobalAddAtom("PROGMAN");
  const Atom other = GlobalAddAtom("Talvik");
  EXPECT_GE(a, 0xC000);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  EXPECT_EQ(GlobalFindAtom("ProgMan"), a);
  EXPECT_EQ(GlobalGetAtomName(b), "progman");  // the name as first added
  EXPECT_EQ(GlobalAtomsInUse(), before + 2);
  EXPECT_EQ(GlobalDeleteAtom(other), 0);
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalDeleteAtom(b), 0);
  EXPECT_EQ(GlobalAtomsInUse(), before);
}

TEST(Atoms, NameLivesUntilItsLastDeletion) {
  const Atom first = GlobalAddAtom("service");
  const Atom second = GlobalAddAtom("service");
  ASSERT_EQ(GlobalDeleteAtom(first), 0);
  EXPECT_EQ(GlobalGetAtomName(second), "service");
  ASSERT_EQ(GlobalDeleteAtom(second), 0);
  EXPECT_EQ(GlobalFindAtom("service"), 0);
  EXPECT_EQ(GlobalGetAtomName(second), "");
  // Deleting once more finds no atom and says so by giving it back.
  EXPECT_EQ(GlobalDeleteAtom(second), second);
}

TEST(Atoms, FreedNumbersAreUsedAgain) {
  const Atom a = GlobalAddAtom("first");
  GlobalDeleteAtom(a);
  const Atom b = GlobalAddAtom("second");
  EXPECT_EQ(a, b);
  EXPECT_EQ(GlobalGetAtomName(b), "second");
  GlobalDeleteAtom(b);
}

TEST(Atoms, NamesTooShortOrTooLongAndNoAtomsAreRefused) {
  EXPECT_EQ(GlobalAddAtom(""), 0);
  EXPECT_EQ(GlobalAddAtom(std::string(256, 'x')), 0);
  const Atom longest = GlobalAddAtom(std::string(255, 'x'));
  EXPECT_NE(longest, 0);
  GlobalDeleteAtom(longest);
  for (const Atom none : {Atom{0}, Atom{1}, Atom{0xBFFF}, Atom{0xFFFF}}) {
    EXPECT_EQ(GlobalGetAtomName(none), "") << none;
    EXPECT_EQ(GlobalDeleteAtom(none), none) << none;
  }
}

}  // namespace
}  // namespace talvikko
