// The family record: its new form and field codes.

#include "model/Family.h"

#include <gtest/gtest.h>

namespace talvikko {
namespace {

// The number passed in is the only datum that differs from an empty record, apart from the
// quality, which starts as the text "0". A family numbered 0 counts as a placeholder.
TEST(Family, NewFamilyHasTheInstallationForm) {
  const Family f(3);
  EXPECT_EQ(f.number(), 3);
  EXPECT_EQ(f.husband(), 0);
  EXPECT_EQ(f.wife(), 0);
  EXPECT_EQ(f.childCount(), 0);
  EXPECT_EQ(f.marriage().quality(), "0");
  EXPECT_EQ(f.divorceDate(), "");
  EXPECT_TRUE(Family(0).IsPlaceholder());
}

TEST(Family, ChildrenAreFoundByTheirPosition) {
  Family f(1);
  for (int16_t child : {7, 3, 9}) ASSERT_TRUE(f.AppendChild(child));
  EXPECT_EQ(f.ChildPosition(7), 1);
  EXPECT_EQ(f.ChildPosition(9), 3);
  EXPECT_EQ(f.ChildPosition(4), 0);
  EXPECT_EQ(f.ChildPosition(0), 0);  // the free positions hold 0, but are no child
}

TEST(FamilyFields, CodesSetTheirDatum) {
  Family f(0);
  EXPECT_TRUE(SetFamilyField(f, 1, 5));
  EXPECT_TRUE(SetFamilyField(f, 2, 6));
  EXPECT_TRUE(SetFamilyField(f, 4, 2));
  EXPECT_TRUE(SetFamilyField(f, 5, 8));
  // Code 5 adds a child at each call, while the other number codes set a single value.
  EXPECT_TRUE(SetFamilyField(f, 5, 9));
  // Cut to 15 characters, which leaves one of the date's 16 bytes for a terminator.
  EXPECT_TRUE(SetFamilyField(f, 30, "12 MAY 1920 or later"));
  EXPECT_TRUE(SetFamilyField(f, 31, "Oulu"));
  // Only the first character is kept, so the quality becomes "2".
  EXPECT_TRUE(SetFamilyField(f, 32, "23"));
  EXPECT_TRUE(SetFamilyField(f, 33, "Register"));
  // Codes 33 and 34 fill the same text: the second is added as a new line after CR LF.
  EXPECT_TRUE(SetFamilyField(f, 34, "p. 4"));
  EXPECT_TRUE(SetFamilyField(f, 35, "1931"));
  EXPECT_EQ(f.husband(), 5);
  EXPECT_EQ(f.wife(), 6);
  EXPECT_EQ(f.number(), 2);
  EXPECT_EQ(f.childCount(), 2);
  EXPECT_EQ(f.Child(1), 8);
  EXPECT_EQ(f.Child(2), 9);
  EXPECT_EQ(f.marriage().date(), "12 MAY 1920 or ");
  EXPECT_EQ(f.marriage().place.text(), "Oulu");
  EXPECT_EQ(f.marriage().quality(), "2");
  EXPECT_EQ(f.marriage().source.text(), "Register\r\np. 4");
  EXPECT_EQ(f.divorceDate(), "1931");
}

TEST(FamilyFields, UnknownCodesChangeNothing) {
  // The codes next to the known ones, 1, 2, 4, 5 and 30 to 35, and one far away.
  for (int code : {0, 3, 6, 29, 36, 999}) {
    Family f(1);
    EXPECT_FALSE(SetFamilyField(f, code, 4)) << "code " << code;
    EXPECT_EQ(f, Family(1)) << "code " << code;
  }
}

TEST(FamilyFields, ThirtySeventhChildIsIgnored) {
  Family f(1);
  // The record has room for 36 children; the last call must neither replace one nor raise the
  // count.
  for (int child = 1; child <= 37; ++child) SetFamilyField(f, 5, child);
  EXPECT_EQ(f.childCount(), 36);
  EXPECT_EQ(f.Child(36), 36);
  EXPECT_EQ(f.Child(37), 0);
}

}  // namespace
}  // namespace talvikko
