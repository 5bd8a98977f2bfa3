// The export command through the modal seam: the file dialog, the file it writes and what it
// says afterwards, also when the file cannot be made or written.

#include "gedcom/GedcomCommands.h"

#include <optional>
#include <vector>

#include "gedcom/GedcomExport.h"
#include "tests/gedcom/CommandFixture.h"
#include "tests/gedcom/GedcomFixtures.h"

namespace talvikko::testing {
namespace {

// Runs RunGedcomExport against a scripted seam: a test queues the answers to the file dialog and
// the messages, calls the command, then checks the seam's log, the beeps or the files in the
// temporary folder. The database holds one couple, so an export has records to write. The change
// flag is cleared after they are added, so a flag found set after an export would come from the
// export itself.
class ExportCommandTest : public CommandTest {
 protected:
  ExportCommandTest() {
    family.AddFamily(family.AddPerson("Matti Virtanen"), family.AddPerson("Liisa M\xe4ki", false));
    db().dataChanged = false;
  }
};

TEST_F(ExportCommandTest, WritesTheDatabaseAndSaysItIsDone) {
  seam.ExpectSaveFile(Path("family.ged")).ExpectMessage("Export is now completed");
  RunGedcomExport(&owner, app);

  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.LastPattern(), "*.GED");
  EXPECT_EQ(seam.LastProposed(), "*.GED");
  EXPECT_EQ(seam.Beeps(), 0);
  // A null override cursor means that no busy cursor is left behind once the command returns.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const std::string written = dir.ReadText("family.ged");
  EXPECT_EQ(written, ExportGedcom(db(), app.settings(), app.state().todayText, PathText("family.ged")));
  const std::vector<std::string> lines = test::LinesOf(written);
  // Stops the test here if the file is too short, since lines[6] would read past the end.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[3], "1 DATE " + app.state().todayText);
  EXPECT_EQ(lines[6], "1 FILE " + Path("family.ged").toUpper().toStdString());
  EXPECT_FALSE(db().dataChanged);
}

struct Failure {
  const char* what;
  std::optional<std::string> path;  // none: the user cancels
  const char* message;              // none: nothing is said
  int beeps;
  const char* question = nullptr;   // after the path: asked first, and answered Yes
};

TEST_F(ExportCommandTest, CancelAndFailuresAreTold) {
  // Opening /dev/full works but writing to it fails as on a full disk. The link gives it a name in
  // the folder, and because that name exists, the replace question comes before the failure.
  fs::create_symlink("/dev/full", dir.path() / "full.ged");
  const std::vector<Failure> cases = {
      {"cancelled", std::nullopt, nullptr, 0},
      {"no such folder", PathText("missing/family.ged"), "The file cannot be opened", 1},
      {"disk full", PathText("full.ged"), "The file could not be written completely", 1,
       "\nThis file already exists. Do you want to replace it ?"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.what);
    // A new script per case starts the log and the beep count from nothing.
    ScriptedSeam script;
    script.ExpectSaveFile(c.path ? std::optional(QString::fromStdString(*c.path)) : std::nullopt);
    // The log holds "save" with the dialog's pattern and "message" with the text. Beeps do not
    // appear in it, so they are compared apart.
    std::vector<std::string> shown = {"save *.GED"};
    if (c.question) {
      script.ExpectMessage(QString::fromStdString(*c.path) + c.question, kIdYes);
      shown.push_back("message " + *c.path + c.question);
    }
    if (c.message) {
      script.ExpectMessage(c.message);
      shown.push_back(std::string("message ") + c.message);
    }
    RunGedcomExport(&owner, app);
    EXPECT_EQ(script.Log(), shown);
    EXPECT_EQ(script.Beeps(), c.beeps);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST_F(ExportCommandTest, ATypedPatternWritesNothing) {
  // A pattern brings the dialog up again, so the script needs a second answer; cancelling there
  // ends the command.
  seam.ExpectSaveFile(Path("*.GED")).ExpectSaveFile(std::nullopt);
  RunGedcomExport(&owner, app);
  EXPECT_EQ(seam.Log(), (std::vector<std::string>{"save *.GED", "save *.GED"}));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  dir.Write("family.ged", "kept");
  const QString question = Path("family.ged") + "\nThis file already exists. Do you want to replace it ?";
  // No leads back to the dialog, not out of the command, hence the cancel after it.
  seam.ExpectSaveFile(Path("family.ged")).ExpectMessage(question, kIdNo).ExpectSaveFile(std::nullopt);
  RunGedcomExport(&owner, app);
  EXPECT_EQ(dir.ReadText("family.ged"), "kept");

  seam.ExpectSaveFile(Path("family.ged")).ExpectMessage(question, kIdYes).ExpectMessage("Export is now completed");
  RunGedcomExport(&owner, app);
  EXPECT_NE(dir.ReadText("family.ged"), "kept");
}

}  // namespace
}  // namespace talvikko::testing
