// Dialog templates of the GEDCOM exchange: the result of an import.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/GedcomIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace frame = ctl::frame;
namespace is = ctl::import_status;
constexpr uint32_t kShown = kEsReadOnly | kWsBorder;

}  // namespace

const std::vector<DialogTemplate>& GedcomDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"IMPORT_STATUS",
       "Import result",
       230,
       186,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 214, 66},
           {K::Static, frame::kSunken, "Persons :", kSsLeft, 14, 15, 56, 10},
           {K::Edit, is::kPersons, "", kShown, 72, 13, 144, 12},
           {K::Static, frame::kSunken, "Families :", kSsLeft, 14, 30, 56, 10},
           {K::Edit, is::kFamilies, "", kShown, 72, 28, 144, 12},
           {K::Static, frame::kSunken, "Unknown tags :", kSsLeft, 14, 45, 56, 10},
           {K::Edit, is::kUnknownTags, "", kShown, 72, 43, 144, 12},
           {K::Static, frame::kSunken, "Sent by :", kSsLeft, 14, 60, 56, 10},
           {K::Edit, is::kSentBy, "???", kShown, 72, 58, 144, 12},
           {K::ListBox, is::kUnknownLines, "", kWsVScroll | kWsBorder | kWsTabStop, 8, 80, 214, 76},
           {K::DefButton, is::kOkButton, "&OK", kWsTabStop, 50, 162, 50, 16},
           {K::Button, ctl::kHelp, "&Help", kWsTabStop, 130, 162, 50, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
