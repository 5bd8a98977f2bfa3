// Dialog templates of the installer: its main window.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/InstallerIds.h"

namespace talvikko {

// Returns the template of the installer's window. Both path fields start empty, so any suggested
// destination or source has to be set after the window is created. Continue is the default button,
// so Enter in either field starts it.
const std::vector<DialogTemplate>& InstallerDialogs() {
  using K = ControlKind;
  namespace id = ctl::mainwin;
  // Built once, on the first call; callers share this list and cannot change it.
  static const std::vector<DialogTemplate> dialogs = {
      {"MAINWIN",
       "Installation of Talvikko",
       240,
       130,
       {
           {K::Static, ctl::frame::kSunken,
            "Type new disk and subdirectory where you want Talvikko placed. Any old version in that place will be "
            "erased.",
            kSsCenter, 10, 8, 220, 20},
           {K::Edit, id::kDestination, "", kWsTabStop | kWsBorder, 20, 32, 200, 12},
           {K::Static, ctl::frame::kSunken, "Type in where to fetch the program from :", kSsCenter, 10, 54, 220, 10},
           {K::Edit, id::kSource, "", kWsTabStop | kWsBorder, 20, 68, 200, 12},
           {K::DefButton, id::kContinue, "&Continue", kWsTabStop, 50, 100, 60, 16},
           {K::Button, id::kExit, "&Exit", kWsTabStop, 130, 100, 60, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
