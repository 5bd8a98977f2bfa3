// Dialog templates of the data entry: the use-marriage question, the spouse selection, the
// marriage data and the source dialog.

#include "resources/dialogs/DialogLists.h"

namespace talvikko {
namespace {

using K = ControlKind;

constexpr uint32_t kShown = kEsReadOnly | kWsBorder;
constexpr uint32_t kField = kWsBorder | kWsTabStop;
constexpr uint32_t kList = kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop;
constexpr uint32_t kNote = kEsMultiline | kEsAutoVScroll | kEsWantReturn | kWsVScroll | kWsBorder | kWsTabStop;

}  // namespace

const std::vector<DialogTemplate>& EntryDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"USE_MARRIAGE",
       "Marriage",
       200,
       176,
       {
           {K::Static, -1, "", kSsGrayRect, 8, 8, 184, 122},
           {K::Static, -1, "Husband :", kSsLeft, 14, 16, 42, 10},
           {K::Edit, 101, "", kShown, 58, 14, 128, 12},
           {K::Static, -1, "Wife :", kSsLeft, 14, 30, 42, 10},
           {K::Edit, 102, "", kShown, 58, 28, 128, 12},
           {K::Static, -1, "Children :", kSsLeft, 14, 44, 42, 10},
           {K::ListBox, 103, "", kList | kLbsSort, 58, 42, 128, 52},
           {K::Static, -1, "Married :", kSsLeft, 14, 100, 42, 10},
           {K::Edit, 104, "", kShown | kEsCenter, 58, 98, 56, 12},
           {K::Static, -1, "Place :", kSsLeft, 14, 114, 42, 10},
           {K::Edit, 105, "", kShown, 58, 112, 128, 12},
           {K::Static, -1, "Is this the correct marriage ?", kSsCenter, 8, 136, 184, 10},
           {K::Button, 106, "&Yes", kWsTabStop, 40, 152, 50, 16},
           {K::Button, 107, "&No", kWsTabStop, 110, 152, 50, 16},
       }},
      {"SELECT_SPOUSE",
       "Select spouse",
       160,
       134,
       {
           {K::Static, -1, "", kSsGrayRect, 8, 8, 144, 96},
           {K::Static, -1, "Select the spouse of", kSsCenter, 14, 14, 132, 10},
           {K::Static, 100, "", kSsCenter, 14, 26, 132, 12},
           {K::ListBox, 101, "", kList, 14, 44, 132, 54},
           {K::DefButton, 102, "OK", kWsTabStop, 55, 112, 50, 16},
       }},
      {"MARRIAGE_DATA",
       "Marriage data",
       240,
       200,
       {
           {K::Static, -1, "", kSsGrayRect, 8, 8, 224, 92},
           {K::Static, -1, "Husband :", kSsLeft, 14, 16, 42, 10},
           {K::Edit, 101, "", kShown, 58, 14, 168, 12},
           {K::Static, -1, "Wife :", kSsLeft, 14, 30, 42, 10},
           {K::Edit, 102, "", kShown, 58, 28, 168, 12},
           {K::Static, -1, "Children :", kSsLeft, 14, 44, 42, 10},
           {K::ListBox, 103, "", kList, 58, 42, 168, 52},
           {K::Static, -1, "", kSsGrayRect, 8, 106, 224, 66},
           {K::Static, -1, "Married", kSsLeft, 14, 110, 60, 10},
           {K::Static, -1, "Date", kSsLeft, 14, 126, 22, 10},
           {K::Edit, 104, "", kField | kEsCenter, 38, 124, 58, 12},
           {K::Static, -1, "Place", kSsLeft, 102, 126, 22, 10},
           {K::Edit, 105, "", kField, 126, 124, 70, 12},
           {K::Button, 200, "Source.", kWsTabStop, 198, 123, 30, 14},
           {K::Static, -1, "Divorced", kSsLeft, 14, 142, 60, 10},
           {K::Static, -1, "Date", kSsLeft, 14, 156, 22, 10},
           {K::Edit, 106, "", kField | kEsCenter, 38, 154, 58, 12},
           {K::DefButton, 201, "OK", kWsTabStop, 95, 178, 50, 16},
       }},
      {"SOURCE_DATA",
       "Source",
       220,
       140,
       {
           {K::Edit, 101, "", kNote, 8, 8, 204, 100},
           {K::Static, -1, "", kSsGrayRect, 8, 114, 84, 18},
           {K::Static, -1, "Data quality :", kSsLeft, 12, 118, 52, 10},
           {K::Edit, 102, "", kField | kEsCenter, 66, 117, 20, 12},
           {K::DefButton, 103, "&Ok", kWsTabStop, 162, 116, 50, 16},
       },
       false,
       "TEXTEDITMENU"},
  };
  return dialogs;
}

}  // namespace talvikko
