// GEDCOM files on disk: reading to the end or as far as a read error allows, and writing
// with its two kinds of failure.

#include "gedcom/GedcomFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "platform/Codepage.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

// Checks how GEDCOM text gets from a file to memory and back. ReadGedcomText is fed by a scripted
// reader, so chunk borders and read errors fall where a test wants them, while the other tests use
// real files in a temporary folder that each test gets anew. The outcomes matter as much as the
// bytes: a refused file, a cut text and a failed write must be told apart.
class GedcomFiles : public ::testing::Test {
 protected:
  const test::TempFolder dir;
};

std::string TextOf(const GedcomText& text) { return {text.bytes.begin(), text.bytes.end()}; }

using test::Chunks;

TEST_F(GedcomFiles, ReadsEveryChunkToTheEnd) {
  // The chunks break inside a cross-reference and inside a tag, so they must be joined before
  // lines are sought. The last line has no line end but is kept, as the end was reached.
  const GedcomText text = ReadGedcomText(Chunks({"0 HEAD\r\n0 @I1", "@ INDI\r\n1 NA", "ME Anna"}, 0));
  EXPECT_TRUE(text.readToEnd);
  EXPECT_EQ(TextOf(text), "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Anna");
}

TEST_F(GedcomFiles, ReadErrorKeepsTheCompleteLinesReadSoFar) {
  // The text is cut after its last line end, since a half-read line could pass for a whole one: "1
  // NA" is dropped. A lone CR counts as a line end.
  const struct {
    std::vector<std::string> chunks;
    std::string_view kept;
  } cases[] = {
      {{"0 HEAD\r\n0 @I1", "@ INDI\r\n1 NA"}, "0 HEAD\r\n0 @I1@ INDI\r\n"},
      {{"0 HEAD\n", "0 TRLR\r"}, "0 HEAD\n0 TRLR\r"},
      {{"0 HE"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    const GedcomText text = ReadGedcomText(Chunks(c.chunks, -1));
    EXPECT_FALSE(text.readToEnd);
    EXPECT_EQ(TextOf(text), c.kept);
  }
}

TEST_F(GedcomFiles, ReadsAFileAndRefusesWhatIsNoFile) {
  const std::string bytes = test::Ged({"0 HEAD", "0 TRLR"});
  dir.Write("a.ged", bytes);
  const auto text = ReadGedcomFile(dir.path() / "a.ged");
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->readToEnd);
  EXPECT_EQ(TextOf(*text), bytes);
  EXPECT_FALSE(ReadGedcomFile(dir.path() / "missing.ged"));
  // A folder is refused just as a missing file is.
  EXPECT_FALSE(ReadGedcomFile(dir.path()));
}

// Nobody writes to the FIFO: a reader that waited for a writer would never return, and the
// alarm ends the child process the test runs it in.
TEST_F(GedcomFiles, AFifoIsRefusedAtOnce) {
  // If the FIFO were not made, the import would be refused for a missing file and the test would
  // prove nothing.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.ged").c_str(), 0600), 0);
  // The child exits with 0 when the import is refused and 1 when it gives a result.
  EXPECT_EXIT(
      {
        ::alarm(10);
        std::exit(ImportGedcomFile(dir.path() / "pipe.ged", Settings()) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(GedcomFiles, WritingTellsTheKindOfFailure) {
  EXPECT_EQ(WriteGedcomFile(dir.path() / "out.ged", "0 TRLR\r\n"), WriteOutcome::kWritten);
  EXPECT_EQ(dir.ReadText("out.ged"), "0 TRLR\r\n");
  EXPECT_EQ(WriteGedcomFile(dir.path() / "no" / "out.ged", "x"), WriteOutcome::kCannotCreate);
  EXPECT_FALSE(dir.Exists("no"));
  // Stands after the other checks, so they still run where /dev/full does not exist.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  EXPECT_EQ(WriteGedcomFile("/dev/full", "0 TRLR\r\n"), WriteOutcome::kIncomplete);
}

TEST_F(GedcomFiles, ExportWritesTheFileItNames) {
  Database db;
  test::AppendPerson(db);
  const std::filesystem::path path = dir.path() / "family.ged";
  ASSERT_EQ(ExportGedcomFile(db, Settings(), "1 Jan 2000", path), WriteOutcome::kWritten);
  const std::string written = dir.ReadText("family.ged");
  EXPECT_EQ(written, ExportGedcom(db, Settings(), "1 Jan 2000", path.string()));
  EXPECT_NE(written.find("1 FILE " + AnsiUpper(path.string()) + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace talvikko
