// The string table: the length limit of the text buffers, missing numbers, and the texts
// whose exact spelling users and other code depend on.

#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

// String-table numbers are 16-bit resource ids.
constexpr int kLastNumber = 65535;

TEST(StringTable, EveryTextFitsTheTextBuffer) {
  int count = 0;
  for (int n = 0; n <= kLastNumber; ++n) {
    if (!HasText(n)) continue;
    ++count;
    EXPECT_LE(LoadText(n).size(), 119u) << "text " << n;
  }
  EXPECT_GT(count, 0);
}

TEST(StringTable, UnknownNumberGivesEmptyText) {
  for (int n : {-1, 38, 63, 133, 259, kLastNumber}) {
    EXPECT_FALSE(HasText(n)) << n;
    EXPECT_EQ(LoadText(n), "") << n;
    EXPECT_EQ(LoadText2(n), "") << n;
  }
}

TEST(StringTable, TextsSpelledExactly) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {
      {text_id::kMonthNames, "xxx"},
      {text_id::kNoDataFulfils, "No data fullfills the criteria"},
      {text_id::kMessageCaption, "Message"},
      {text_id::kFreeFormatLine, "    Free format"},
      {text_id::kBurialMark, "b "},
      {text_id::kYears, " years"},
      {text_id::kInfoConsistsOf, "The printout consists of appx. "},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(HasText(c.number)) << c.number;
    EXPECT_EQ(LoadText(c.number), c.text) << c.number;
    EXPECT_EQ(LoadText2(c.number), c.text) << c.number;
  }
}

}  // namespace
}  // namespace talvikko
