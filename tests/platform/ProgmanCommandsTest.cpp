// The Program Manager's command language, read as its clients write it: quoted and unquoted
// arguments, blanks, several commands in one text, and texts that are no commands.

#include "platform/ProgmanCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvikko {
namespace {

using Args = std::vector<std::string>;

TEST(ProgmanCommands, ArgumentsAsTheClientMeantThem) {
  struct Case {
    const char* text;
    const char* name;
    Args args;
  };
  const Case cases[] = {
      {"[creategroup(Talvik)]", "creategroup", {"Talvik"}},
      {"[additem(/home/u/TALVIK/talvik,\"Talvikko\")]", "additem", {"/home/u/TALVIK/talvik", "Talvikko"}},
      {"[reload]", "reload", {}},
      {"[reload()]", "reload", {}},
      {"  [ ShowGroup ( Talvik , 1 ) ]  ", "ShowGroup", {"Talvik", "1"}},
      // A path is taken as written: blanks, quotes, dollars, backslashes, percents, line breaks.
      {"[additem(/tmp/we ird/talvik,\"T\")]", "additem", {"/tmp/we ird/talvik", "T"}},
      {"[additem(/tmp/a\"b/talvik,\"T\")]", "additem", {"/tmp/a\"b/talvik", "T"}},
      {"[additem(/tmp/$x\\y%f\nz/talvik)]", "additem", {"/tmp/$x\\y%f\nz/talvik"}},
      // A ")" ends the arguments only where the command ends.
      {"[additem(/tmp/a(1)/talvik,\"T\")]", "additem", {"/tmp/a(1)/talvik", "T"}},
      // Quotes let an argument hold commas and the command's own brackets.
      {"[additem(\"/tmp/a,b)]/talvik\",\"T\")]", "additem", {"/tmp/a,b)]/talvik", "T"}},
      {"[additem(x,,z)]", "additem", {"x", "", "z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto commands = ParseProgmanCommands(c.text);
    ASSERT_TRUE(commands.has_value());
    ASSERT_EQ(commands->size(), 1u);
    EXPECT_EQ(commands->front().name, c.name);
    EXPECT_EQ(commands->front().args, c.args);
  }
}

TEST(ProgmanCommands, SeveralCommandsInOneTextKeepTheirOrder) {
  const auto commands = ParseProgmanCommands("[creategroup(Talvik)][additem(/x/talvik,\"Talvikko\")] [showgroup(Talvik,1)]");
  ASSERT_TRUE(commands.has_value());
  ASSERT_EQ(commands->size(), 3u);
  EXPECT_EQ((*commands)[0].name, "creategroup");
  EXPECT_EQ((*commands)[1].args, (Args{"/x/talvik", "Talvikko"}));
  EXPECT_EQ((*commands)[2].args, (Args{"Talvik", "1"}));
}

TEST(ProgmanCommands, TextsThatAreNoCommandsAreRefused) {
  for (const char* text : {"", "   ", "creategroup(Talvik)", "[creategroup(Talvik)", "[creategroup(Talvik]",
                           "[(Talvik)]", "[creategroup(\"Talvik)]", "[creategroup(\"Tal\"vik)]", "[a()]junk",
                           "[additem(x,y)] [", "[a(b)c]"}) {
    EXPECT_FALSE(ParseProgmanCommands(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace talvikko
