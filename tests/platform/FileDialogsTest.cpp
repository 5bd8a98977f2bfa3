// The file dialogs as the commands see them: the extension a typed name gets, a typed pattern
// that only filters, and the question before an existing file is replaced.

#include "platform/FileDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

using testing::ScriptedSeam;

class FileDialogsTest : public ::testing::Test {
 protected:
  // Path is the name as the dialog hands it over; PathText is the same path in the file system's
  // encoding, the form in which the functions under test return it.
  QString Path(const char* name) const { return QString::fromStdString(dir.Path(name)); }
  std::string PathText(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }
  void Touch(const char* name) const { dir.Write(name, ""); }
  // Has to match the question word for word, as the scripted message step is given this text.
  QString ReplaceQuestion(const char* name) const {
    return Path(name) + "\nThis file already exists. Do you want to replace it ?";
  }

  test::TempFolder dir;
};

TEST_F(FileDialogsTest, ATypedNameWithoutExtensionGetsTheDialogs) {
  // Any extension already typed is kept, whatever its letters or case, so "my.tree" stays as it
  // is. A dot at the very start does not begin an extension, so ".hidden" still gets one.
  const struct {
    const char* pattern;
    const char* typed;
    const char* saved;
  } cases[] = {
      {"*.GEN", "mytree", "mytree.GEN"},
      {"*.GED", "family", "family.GED"},
      {"*.txt", "list", "list.txt"},
      {"*.GEN", "mytree.gen", "mytree.gen"},
      {"*.GEN", "my.tree", "my.tree"},
      {"*.GEN", ".hidden", ".hidden.GEN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedSeam seam;
    seam.ExpectSaveFile(Path(c.typed));
    EXPECT_EQ(AskSaveFileName(nullptr, c.pattern, "proposed"), PathText(c.saved));
    EXPECT_EQ(seam.LastPattern(), c.pattern);
    EXPECT_EQ(seam.LastProposed(), "proposed");
  }
}

TEST_F(FileDialogsTest, ATypedPatternFiltersAndNamesNoFile) {
  for (const char* typed : {"*.GED", "f?mily.*"}) {
    SCOPED_TRACE(typed);
    ScriptedSeam seam;
    // The typed pattern makes the dialog appear a second time, and std::nullopt then stands for
    // the user cancelling it.
    seam.ExpectSaveFile(Path(typed)).ExpectSaveFile(std::nullopt);
    EXPECT_EQ(AskSaveFileName(nullptr, "*.GED", "*.GED"), std::nullopt);
    // The dialog came back with the typed pattern as its filter, in the folder it was typed in.
    EXPECT_EQ(seam.LastPattern(), typed);
    EXPECT_EQ(seam.LastProposed(), Path(typed));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // This second seam takes over the answering while the first is still in scope. Its log shows
    // two openings, the later one with the typed pattern as filter.
    ScriptedSeam open;
    open.ExpectOpenFile(Path(typed)).ExpectOpenFile(Path("family.GED"));
    EXPECT_EQ(AskOpenFileName(nullptr, "*.GED", "*.GED"), PathText("family.GED"));
    EXPECT_EQ(open.Log(), (std::vector<std::string>{"open *.GED", std::string("open ") + typed}));
  }
}

TEST_F(FileDialogsTest, ReplacingAFileAsksFirstAndNoShowsTheDialogAgain) {
  Touch("family.GEN");
  ScriptedSeam seam;
  // The order of steps is the point: "family" becomes family.GEN, which exists, so the question
  // comes; No leads back to the dialog, and only Yes lets the name through.
  seam.ExpectSaveFile(Path("family"))  // the extension makes it the existing file
      .ExpectMessage(ReplaceQuestion("family.GEN"), kIdNo)
      .ExpectSaveFile(Path("family.GEN"))
      .ExpectMessage(ReplaceQuestion("family.GEN"), kIdYes);
  EXPECT_EQ(AskSaveFileName(nullptr, "*.GEN", "NONAME.GEN"), PathText("family.GEN"));
  EXPECT_EQ(seam.LastCaption(), "Replace file");
  EXPECT_EQ(seam.LastIcon(), MessageIcon::Question);
  EXPECT_EQ(seam.LastProposed(), Path("family.GEN"));  // the dialog came back at the name

  // No message step is scripted here, because other.GEN does not exist and must be accepted
  // without a question.
  ScriptedSeam fresh;
  fresh.ExpectSaveFile(Path("other"));
  EXPECT_EQ(AskSaveFileName(nullptr, "*.GEN", "NONAME.GEN"), PathText("other.GEN"));
}

TEST_F(FileDialogsTest, OpeningTakesTheNameAsTypedWhenThatFileExists) {
  Touch("notes");
  Touch("mytree.GEN");
  ScriptedSeam seam;
  // "notes" exists without an extension and is taken as typed. No file "mytree" exists, so the
  // extension is added and mytree.GEN is found. The third answer cancels.
  seam.ExpectOpenFile(Path("notes")).ExpectOpenFile(Path("mytree")).ExpectOpenFile(std::nullopt);
  EXPECT_EQ(AskOpenFileName(nullptr, "*.GEN"), PathText("notes"));
  EXPECT_EQ(AskOpenFileName(nullptr, "*.GEN"), PathText("mytree.GEN"));
  EXPECT_EQ(AskOpenFileName(nullptr, "*.GEN"), std::nullopt);
}

}  // namespace
}  // namespace talvikko
