// Counted texts: lengths, appends and the limit of the length word.

#include "model/TextSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace talvikko {
namespace {

// Length 0 means no text at all, while 1 is the empty text, whose terminator alone is counted.
// HasText tells these two apart.
TEST(TextSlot, LengthCountsTheTerminator) {
  TextSlot slot;
  EXPECT_EQ(slot.length(), 0);
  EXPECT_EQ(slot.text(), "");
  EXPECT_FALSE(slot.HasText());

  slot.Set("");
  EXPECT_EQ(slot.length(), 1);
  EXPECT_TRUE(slot.HasText());

  slot.Set("Turku");
  EXPECT_EQ(slot.length(), 6);
  EXPECT_EQ(slot.text(), "Turku");

  slot.Clear();
  EXPECT_EQ(slot.length(), 0);
}

TEST(TextSlot, AppendJoinsWithCrLf) {
  TextSlot slot;
  slot.Set("Line 1");
  ASSERT_TRUE(slot.Append("Line 2"));
  EXPECT_EQ(slot.text(), "Line 1\r\nLine 2");
  // 6 + 2 + 6 characters and the terminator.
  EXPECT_EQ(slot.length(), 15);
}

TEST(TextSlot, AppendToNoTextTakesItAsTheEmptyText) {
  TextSlot slot;
  ASSERT_TRUE(slot.Append("more"));
  EXPECT_EQ(slot.text(), "\r\nmore");
  // The line break is added even with nothing before it: 2 + 4 + 1.
  EXPECT_EQ(slot.length(), 7);
}

TEST(TextSlot, TextsBeyondTheLengthWordAreRefused) {
  TextSlot slot;
  EXPECT_TRUE(slot.Set(std::string(TextSlot::kMaxCharacters, 'a')));
  EXPECT_EQ(slot.length(), 65535);
  // Appending nothing still adds a line break, which no longer fits.
  EXPECT_FALSE(slot.Append(""));
  EXPECT_EQ(slot.length(), 65535);

  slot.Set("keep");
  EXPECT_FALSE(slot.Set(std::string(TextSlot::kMaxCharacters + 1, 'a')));
  // "keep" and the line break use 6 characters, so this is one too many, and the next append fits
  // exactly. Refused calls leave the old text in place.
  EXPECT_FALSE(slot.Append(std::string(TextSlot::kMaxCharacters - 5, 'a')));
  EXPECT_EQ(slot.text(), "keep");
  EXPECT_TRUE(slot.Append(std::string(TextSlot::kMaxCharacters - 6, 'a')));
  EXPECT_EQ(slot.length(), 65535);
}

}  // namespace
}  // namespace talvikko
