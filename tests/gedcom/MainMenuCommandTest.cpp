// The GEDCOM commands from the main menu: "&Import..." puts the new name into the caption,
// "E&xport..." writes the file.

#include <optional>

#include "resources/ids/MenuIds.h"
#include "shell/MainWindow.h"
#include "tests/gedcom/CommandFixture.h"
#include "tests/gedcom/GedcomFixtures.h"

namespace talvikko::testing {
namespace {

constexpr int kImportCommand = menu_id::main::kImport, kExportCommand = menu_id::main::kExport;

using MainMenuCommandTest = CommandTest;

TEST_F(MainMenuCommandTest, ImportNamesTheWindowAfterTheFileAndExportWritesIt) {
  MainWindow window(app);
  ASSERT_EQ(window.windowTitle(), "NONAME.GEN");
  dir.Write("family.ged", test::Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Olli", "0 TRLR"}));

  seam.ExpectOpenFile(Path("family.ged"));
  window.SendCommand(kImportCommand);
  EXPECT_EQ(window.windowTitle(), Path("family.gen").toUpper());

  seam.ExpectSaveFile(Path("again.ged")).ExpectMessage("Export is now completed");
  window.SendCommand(kExportCommand);
  EXPECT_NE(dir.ReadText("again.ged").find("1 NAME Olli\r\n"), std::string::npos);
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(MainMenuCommandTest, SaveAfterAnImportBesideADatabaseOfItsNameAsksForAName) {
  MainWindow window(app);
  dir.Write("family.ged", test::Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Olli", "0 TRLR"}));
  dir.Write("family.gen", "kept");
  seam.ExpectOpenFile(Path("family.ged"));
  window.SendCommand(kImportCommand);
  EXPECT_EQ(window.windowTitle(), Path("family.gen").toUpper());

  seam.ExpectSaveFile(Path("mytree"));
  window.SendCommand(menu_id::main::kSave);
  EXPECT_EQ(seam.LastProposed(), Path("family.gen"));
  EXPECT_EQ(dir.ReadText("family.gen"), "kept");
  EXPECT_TRUE(dir.Exists("mytree.GEN"));
  EXPECT_EQ(window.windowTitle(), Path("mytree.GEN").toUpper());
}

TEST_F(MainMenuCommandTest, CancelledImportKeepsTheCaption) {
  MainWindow window(app);
  seam.ExpectOpenFile(std::nullopt);
  window.SendCommand(kImportCommand);
  EXPECT_EQ(window.windowTitle(), "NONAME.GEN");
}

}  // namespace
}  // namespace talvikko::testing
