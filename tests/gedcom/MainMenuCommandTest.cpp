// The GEDCOM commands from the main menu: "&Import..." puts the new name into the caption,
// "E&xport..." writes the file.

#include <optional>

#include "shell/MainWindow.h"
#include "tests/gedcom/CommandFixture.h"
#include "tests/gedcom/GedcomFixtures.h"

namespace talvikko::testing {
namespace {

constexpr int kImportCommand = 1105, kExportCommand = 1106;

using MainMenuCommandTest = CommandTest;

TEST_F(MainMenuCommandTest, ImportNamesTheWindowAfterTheFileAndExportWritesIt) {
  MainWindow window(app);
  ASSERT_EQ(window.windowTitle(), "NONAME.GEN");
  WriteFile("family.ged", test::Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Olli", "0 TRLR"}));

  seam.ExpectOpenFile(Path("family.ged"));
  window.SendCommand(kImportCommand);
  EXPECT_EQ(window.windowTitle(), Path("family.gen").toUpper());

  seam.ExpectSaveFile(Path("again.ged")).ExpectMessage("Export is now completed");
  window.SendCommand(kExportCommand);
  EXPECT_NE(test::FileContents(dir / "again.ged").find("1 NAME Olli\r\n"), std::string::npos);
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(MainMenuCommandTest, CancelledImportKeepsTheCaption) {
  MainWindow window(app);
  seam.ExpectOpenFile(std::nullopt);
  window.SendCommand(kImportCommand);
  EXPECT_EQ(window.windowTitle(), "NONAME.GEN");
}

}  // namespace
}  // namespace talvikko::testing
