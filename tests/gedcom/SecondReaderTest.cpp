// Another genealogy program reads the export: Debian's gramps imports the file from the
// command line and writes its own GEDCOM, which names the surname of each of our names of two
// words or more. Skipped, saying so, when gramps is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomExport.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(SecondReader, GrampsFindsTheSurnameOfEveryName) {
  if (std::system("command -v gramps >/dev/null 2>&1") != 0) GTEST_SKIP() << "gramps is not installed";
  const struct {
    std::string_view name, surname;  // "" for a name of one word
  } names[] = {
      {"Aino", ""},
      {"Anna Berg", "Berg"},
      {"Hans Peter Olof Jensen", "Jensen"},
      {"Hans Jensen Jr.", "Jensen Jr."},
      {"J\xF6rg M\xFCller", "M\xC3\xBCller"},  // gramps writes UTF-8
  };
  Database db;
  for (const auto& n : names) test::AppendPerson(db, n.name);
  const test::TempFolder dir;
  ASSERT_EQ(ExportGedcomFile(db, Settings(), "1 Jan 2000", dir.path() / "ours.ged"), WriteOutcome::kWritten);

  // gramps keeps its family trees under the home folder: the temporary folder stands in for it.
  const std::string command = "HOME=" + Quoted(dir.path()) + " gramps -y -C second-reader -i " +
                              Quoted(dir.path() / "ours.ged") + " -e " + Quoted(dir.path() / "theirs.ged") + " >" +
                              Quoted(dir.path() / "gramps.log") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << dir.ReadText("gramps.log");
  // gramps ends its lines with LF alone.
  std::vector<std::string> lines;
  std::istringstream theirs(dir.ReadText("theirs.ged"));
  for (std::string line; std::getline(theirs, line);) lines.push_back(line);
  for (const auto& n : names) {
    if (n.surname.empty()) continue;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 SURN " + std::string(n.surname)), lines.end()) << n.name;
  }
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("2 SURN "); }), 4);
}

}  // namespace
}  // namespace talvikko
