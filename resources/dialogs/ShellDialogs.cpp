// Dialog templates of the application shell: the save question and the about box.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/ShellIds.h"

namespace talvikko {

// Returns the save question and the about box. Yes is the default button of the question, so Enter
// saves rather than discards. The version line is empty in the template and has its own id so that
// the text can be set when the box opens.
const std::vector<DialogTemplate>& ShellDialogs() {
  using K = ControlKind;
  namespace frame = ctl::frame;
  namespace sq = ctl::savequestion;
  namespace about = ctl::omtalvik_f;
  // Built on the first call. The three answers stand 53 units apart and leave 14 free at both
  // edges, the last one ending at 120 + 46 = 166 of 180.
  static const std::vector<DialogTemplate> dialogs = {
      {"SAVEQUESTION",
       "Data has been changed !",
       180,
       70,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 164, 24},
           {K::Static, sq::kQuestion, "Do you want to save the changes ?", kSsCenter, 14, 15, 152, 10},
           {K::DefButton, sq::kYes, "&Yes", kWsTabStop, 14, 44, 46, 16},
           {K::Button, sq::kNo, "&No", kWsTabStop, 67, 44, 46, 16},
           {K::Button, sq::kCancel, "&Cancel", kWsTabStop, 120, 44, 46, 16},
       }},
      {"OMTALVIK_F",
       "About Talvikko",
       180,
       96,
       {
           {K::Icon, about::kIcon, "aatalvikko", 0, 14, 14, 20, 20},
           {K::Static, frame::kSunken, "Talvikko", kSsLeft, 48, 14, 120, 10},
           {K::Static, about::kVersion, "", kSsLeft, 48, 28, 120, 10},
           {K::Static, frame::kSunken, "A genealogy program: persons, families, trees and printouts.", kSsLeft, 48, 42,
            124, 20},
           {K::DefButton, ctl::kOk, "&OK", kWsTabStop, 65, 72, 50, 16},
       }},
  };
  // The list lives until the program ends, so the reference may be kept.
  return dialogs;
}

}  // namespace talvikko
