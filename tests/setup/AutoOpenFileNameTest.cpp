// The name of the auto-open file as the general setup stores it from what was typed.

#include "setup/AutoOpenFileName.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Settings.h"

namespace talvikko {
namespace {

TEST(AutoOpenFileName, EndsInGenAndFitsTheSettings) {
  const std::string a36(36, 'a');
  const std::string a37(37, 'a');
  const std::string a40(40, 'a');
  struct Case {
    std::string typed;
    std::string stored;
  };
  const Case cases[] = {
      {"family", "family.gen"},
      {"FAMILY.GEN", "FAMILY.GEN"},
      {"family.Gen", "family.Gen"},
      {"", ".gen"},
      // Four characters are no name with an ending.
      {".gen", ".gen.gen"},
      {"x.gen", "x.gen"},
      {"family.ged", "family.ged.gen"},
      {"/home/anna/suku/family", "/home/anna/suku/family.gen"},
      // Within the 40 characters the settings hold: the ending stays, the name before it
      // gives way.
      {a36, a36 + ".gen"},
      {a37, a36 + ".gen"},
      {a40, a36 + ".gen"},
      {a36 + ".GEN", a36 + ".GEN"},
      {a37 + ".gen", a36 + ".gen"},
  };
  for (const Case& c : cases) {
    const std::string stored = AutoOpenFileName(c.typed);
    EXPECT_EQ(stored, c.stored) << "typed \"" << c.typed << "\"";
    EXPECT_LE(stored.size(), Settings::kAutoOpenFileSize - 1);
  }
}

TEST(AutoOpenFileName, ShorteningNeverSplitsACharacter) {
  // "ä" is two bytes in a file name: 1 + 2 × 19 bytes leave no room for ".gen", and cutting at
  // 36 bytes would split the eighteenth "ä".
  std::string typed = "x";
  for (int i = 0; i < 19; ++i) typed += "\xC3\xA4";
  std::string expected = "x";
  for (int i = 0; i < 17; ++i) expected += "\xC3\xA4";
  EXPECT_EQ(AutoOpenFileName(typed), expected + ".gen");
}

}  // namespace
}  // namespace talvikko
