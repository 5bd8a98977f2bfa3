// Dialog templates of the dates: the error dialog of a date field.

#include "resources/dialogs/DialogLists.h"

namespace talvikko {

const std::vector<DialogTemplate>& DatesDialogs() {
  using K = ControlKind;
  static const std::vector<DialogTemplate> dialogs = {
      {"DATEERROR",
       "Error in date-format",
       160,
       72,
       {
           {K::Static, -1, "", kSsGrayRect, 8, 8, 144, 28},
           {K::Edit, 101, "", kEsLeft | kWsBorder | kWsTabStop, 30, 15, 100, 13},
           {K::Button, 102, "&Accept", kWsTabStop, 8, 46, 44, 16},
           {K::DefButton, 103, "&Fixed-Ok", kWsTabStop, 58, 46, 44, 16},
           {K::Button, 999, "&Help", kWsTabStop, 108, 46, 44, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
