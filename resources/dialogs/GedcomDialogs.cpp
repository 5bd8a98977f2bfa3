// Dialog templates of the GEDCOM exchange: the result of an import.

#include "resources/dialogs/DialogLists.h"

namespace talvikko {
namespace {

using K = ControlKind;
constexpr uint32_t kShown = kEsReadOnly | kWsBorder;

}  // namespace

const std::vector<DialogTemplate>& GedcomDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"IMPORT_STATUS",
       "Import result",
       230,
       186,
       {
           {K::Static, -1, "", kSsGrayRect, 8, 8, 214, 66},
           {K::Static, -1, "Persons :", kSsLeft, 14, 15, 56, 10},
           {K::Edit, 100, "", kShown, 72, 13, 144, 12},
           {K::Static, -1, "Families :", kSsLeft, 14, 30, 56, 10},
           {K::Edit, 101, "", kShown, 72, 28, 144, 12},
           {K::Static, -1, "Unknown tags :", kSsLeft, 14, 45, 56, 10},
           {K::Edit, 102, "", kShown, 72, 43, 144, 12},
           {K::Static, -1, "Sent by :", kSsLeft, 14, 60, 56, 10},
           {K::Edit, 103, "???", kShown, 72, 58, 144, 12},
           {K::ListBox, 200, "", kWsVScroll | kWsBorder | kWsTabStop, 8, 80, 214, 76},
           {K::DefButton, 300, "&OK", kWsTabStop, 50, 162, 50, 16},
           {K::Button, 999, "&Help", kWsTabStop, 130, 162, 50, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
