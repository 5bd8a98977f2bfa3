// The Maintenance menu: the general setup and the date conversion open from it.

#include <gtest/gtest.h>

#include "model/Profile.h"
#include "resources/ids/DatesIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/SetupIds.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

namespace cmd = menu_id::main;

TEST(MaintenanceMenu, OpensTheGeneralSetupAndTheDateConversion) {
  test::TempFolder dir;
  testing::ScriptedSeam seam;
  App app;
  // Set before the window is built, since its constructor loads the profile from this path.
  app.state().profilePath = dir.Path(kProfileFileName);
  MainWindow w(app);
  // Each dialog is queued before its command; the action checks the caption while the dialog is
  // open and then ends it.
  seam.ExpectDialog("PROFILE_EDIT1", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "General setup");
    d.Press(ctl::profile_edit1::kExit);
  });
  w.SendCommand(cmd::kGeneralSetup);
  seam.ExpectDialog("DATECONVERT", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Conversion of date-format");
    d.Press(ctl::dateconvert::kExit);
  });
  w.SendCommand(cmd::kDateConversion);
  // The caption checks run only inside the actions, so this proves that both dialogs really
  // opened.
  EXPECT_TRUE(seam.AllStepsTaken());
}

}  // namespace
}  // namespace talvikko
