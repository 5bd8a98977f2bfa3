// Dialog templates of the family relations: the dialog in which persons are linked into
// families by dragging. The red lines of the family diagram are statics of the black-frame
// style whose ids choose the line: -5 along the top edge, -6 along the left edge, -7 a
// rectangle. Parents stand above the individual, the spouses beside and the children below.

#include "resources/dialogs/DialogLists.h"

namespace talvikko {
namespace {

using K = ControlKind;

constexpr uint32_t kField = kWsBorder | kWsTabStop;
constexpr uint32_t kMarriageList = kLbsOwnerDrawFixed | kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop;
constexpr uint32_t kButton = kWsTabStop;
constexpr uint32_t kInstruction = kEsMultiline | kEsReadOnly | kWsBorder;

}  // namespace

const std::vector<DialogTemplate>& FamilyDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      {"FAMILY_EDIT",
       "Setup of family relations",
       380,
       254,
       {
           // All persons, with the search text above them.
           {K::Edit, 221, "", kField, 8, 8, 112, 12},
           {K::ListBox, 201, "", kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop, 8, 24, 112, 222},

           // The parents, joined by a line from which the line of descent runs down.
           {K::Static, 230, "Father", kSsCenter, 140, 8, 80, 10},
           {K::Edit, 223, "", kField, 140, 19, 80, 12},
           {K::Static, 231, "Mother", kSsCenter, 236, 8, 80, 10},
           {K::Edit, 224, "", kField, 236, 19, 80, 12},
           {K::Static, -6, "", kSsBlackFrame, 180, 31, 4, 8},
           {K::Static, -6, "", kSsBlackFrame, 276, 31, 4, 8},
           {K::Static, -5, "", kSsBlackFrame, 180, 39, 97, 4},
           {K::Static, -6, "", kSsBlackFrame, 228, 39, 4, 15},

           // The individual in the red frame, married to the spouses beside.
           {K::Static, -7, "", kSsBlackFrame, 178, 54, 100, 30},
           {K::Static, -1, "Individual", kSsCenter, 182, 57, 92, 9},
           {K::Edit, 222, "", kField, 182, 67, 92, 12},
           {K::Static, -5, "", kSsBlackFrame, 278, 69, 20, 4},
           {K::Static, -1, "Spouse(s)", kSsCenter, 298, 48, 74, 9},
           {K::ListBox, 202, "", kMarriageList, 298, 58, 74, 46},

           // The children below.
           {K::Static, -6, "", kSsBlackFrame, 228, 84, 4, 18},
           {K::Static, -1, "Children", kSsCenter, 178, 102, 100, 9},
           {K::ListBox, 200, "", kMarriageList, 160, 112, 136, 56},

           {K::Edit, 225,
            "Select a person with the mouse, then drag and drop on the appropiate place.\r\n\r\nClick right mouse "
            "button to change the sequence of spouse and children",
            kInstruction, 132, 174, 240, 54},
           {K::Button, 303, "&Marriage data...", kButton, 132, 232, 80, 14},
           {K::Button, 301, "&Exit", kButton, 252, 232, 56, 14},
           {K::Button, 999, "&Help", kButton, 316, 232, 56, 14},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
