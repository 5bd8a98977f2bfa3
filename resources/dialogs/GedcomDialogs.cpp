// Dialog templates of the GEDCOM exchange: the result of an import.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/GedcomIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace frame = ctl::frame;
namespace is = ctl::import_status;
// The result fields can be read and copied but not changed, and Tab passes them by.
constexpr uint32_t kShown = kEsReadOnly | kWsBorder;

}  // namespace

const std::vector<DialogTemplate>& GedcomDialogs() {
  // Built on the first call and shared by all later ones.
  static const std::vector<DialogTemplate> dialogs = {
      {"IMPORT_STATUS",
       "Import result",
       230,
       201,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 214, 81},
           {K::Static, frame::kSunken, "Persons :", kSsLeft, 14, 15, 84, 10},
           {K::Edit, is::kPersons, "", kShown, 100, 13, 116, 12},
           {K::Static, frame::kSunken, "Families :", kSsLeft, 14, 30, 84, 10},
           {K::Edit, is::kFamilies, "", kShown, 100, 28, 116, 12},
           {K::Static, frame::kSunken, "Unknown tags :", kSsLeft, 14, 45, 84, 10},
           {K::Edit, is::kUnknownTags, "", kShown, 100, 43, 116, 12},
           {K::Static, frame::kSunken, "Sent by :", kSsLeft, 14, 60, 84, 10},
           {K::Edit, is::kSentBy, "???", kShown, 100, 58, 116, 12},
           {K::Static, frame::kSunken, "Characters replaced :", kSsLeft, 14, 75, 84, 10},
           {K::Edit, is::kReplaced, "", kShown, 100, 73, 116, 12},
           {K::ListBox, is::kUnknownLines, "", kWsVScroll | kWsBorder | kWsTabStop, 8, 95, 214, 76},
           {K::DefButton, is::kOkButton, "&OK", kWsTabStop, 50, 177, 50, 16},
           {K::Button, ctl::kHelp, "&Help", kWsTabStop, 130, 177, 50, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
