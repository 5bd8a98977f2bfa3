// Dialog templates of the dates: the error dialog of a date field and the conversion of
// every date of the database.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/DatesIds.h"

namespace talvikko {

const std::vector<DialogTemplate>& DatesDialogs() {
  using K = ControlKind;
  constexpr uint32_t kList = kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop;
  constexpr uint32_t kOff = kWsTabStop | kWsDisabled;
  namespace frame = ctl::frame;
  namespace de = ctl::dateerror;
  static const std::vector<DialogTemplate> dialogs = {
      {"DATEERROR",
       "Error in date-format",
       160,
       72,
       {
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 8, 144, 28},
           {K::Edit, de::kDate, "", kEsLeft | kWsBorder | kWsTabStop, 30, 15, 100, 13},
           {K::Button, de::kAccept, "&Accept", kWsTabStop, 8, 46, 44, 16},
           {K::DefButton, de::kFixedOk, "&Fixed-Ok", kWsTabStop, 58, 46, 44, 16},
           {K::Button, ctl::kHelp, "&Help", kWsTabStop, 108, 46, 44, 16},
       }},
      // Start is the default button until it is used, Fixed-Ok while a date waits for its
      // correction; the correction's controls stay grayed until a date stops the walk.
      {"DATECONVERT",
       "Conversion of date-format",
       200,
       162,
       {
           {K::Edit, frame::kSunken, "Before", kEsCenter | kEsReadOnly, 8, 8, 88, 12},
           {K::ListBox, ctl::dateconvert::kBeforeList, "", kList, 8, 22, 88, 80},
           {K::Edit, frame::kSunken, "Now", kEsCenter | kEsReadOnly, 104, 8, 88, 12},
           {K::ListBox, ctl::dateconvert::kNowList, "", kList, 104, 22, 88, 80},
           {K::DefButton, ctl::dateconvert::kStart, "&Start", kWsTabStop, 8, 108, 56, 16},
           {K::Button, ctl::dateconvert::kExit, "&Exit", kWsTabStop, 72, 108, 56, 16},
           {K::Button, ctl::kHelp, "&Help", kWsTabStop, 136, 108, 56, 16},
           {K::Static, frame::kSunken, "", kSsGrayRect, 8, 130, 184, 26},
           {K::Edit, ctl::dateconvert::kDate, "", kOff | kWsBorder, 14, 137, 68, 12},
           {K::Button, ctl::dateconvert::kAccept, "&Accept", kOff, 88, 135, 48, 16},
           {K::DefButton, ctl::dateconvert::kFixedOk, "&Fixed-Ok", kOff, 140, 135, 48, 16},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
