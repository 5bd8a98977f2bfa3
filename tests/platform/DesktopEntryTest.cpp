// Desktop entry values: the escapes of a text value, and the Exec value of a program path,
// which quotes the path and doubles its percent signs.

#include "platform/DesktopEntry.h"

#include <gtest/gtest.h>

namespace talvikko {
namespace {

TEST(DesktopEntry, TextValuesEscapeWhatAReaderWouldChange) {
  struct Case {
    const char* text;
    const char* value;
  };
  const Case cases[] = {
      {"Talvikko", "Talvikko"},
      {"two words", "two words"},
      {" leading blank", "\\sleading blank"},
      {"back\\slash", "back\\\\slash"},
      {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
      {"Brontë; \"$%`", "Brontë; \"$%`"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const auto value = DesktopEntryValue(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(DesktopEntry, ExecValueQuotesThePathAndDoublesPercents) {
  struct Case {
    const char* path;
    const char* value;
  };
  const Case cases[] = {
      {"/home/u/TALVIK/talvik", R"("/home/u/TALVIK/talvik")"},
      {"/tmp/we ird/talvik", R"("/tmp/we ird/talvik")"},
      // Inside the quotes a backslash escapes the quote, backquote, dollar and backslash; the
      // value's own escaping then doubles every backslash once more.
      {"/tmp/a\"b/talvik", R"("/tmp/a\\"b/talvik")"},
      {"/tmp/a$HOME/talvik", R"("/tmp/a\\$HOME/talvik")"},
      {"/tmp/a`id`/talvik", R"("/tmp/a\\`id\\`/talvik")"},
      {"/tmp/a\\b/talvik", R"("/tmp/a\\\\b/talvik")"},
      {"/tmp/a%f/talvik", R"("/tmp/a%%f/talvik")"},
      {"/tmp/a\nb/talvik", R"("/tmp/a\nb/talvik")"},
  };
  for (const Case& c : cases) {
    const auto value = DesktopExecValue(c.path);
    ASSERT_TRUE(value.has_value()) << c.path;
    EXPECT_EQ(*value, c.value) << c.path;
  }
}

TEST(DesktopEntry, ControlCharactersCannotBeWritten) {
  for (const char* text : {"a\x01z", "bell\a", "escape\x1b[0m", "delete\x7f"}) {
    EXPECT_FALSE(DesktopEntryValue(text).has_value()) << text;
    EXPECT_FALSE(DesktopExecValue(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace talvikko
