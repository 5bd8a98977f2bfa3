// Dialog templates of the family relations: the dialog in which persons are linked into
// families by dragging. The red lines of the family diagram are statics of the black-frame
// style whose ids choose the line: -5 along the top edge, -6 along the left edge, -7 a
// rectangle. Parents stand above the individual, the spouses beside and the children below.

#include "resources/dialogs/DialogLists.h"
#include "resources/ids/EntryIds.h"

namespace talvikko {
namespace {

using K = ControlKind;
namespace frame = ctl::frame;
namespace fe = ctl::family_edit;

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
           {K::Edit, fe::kSearch, "", kField, 8, 8, 112, 12},
           {K::ListBox, fe::kPersons, "", kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop, 8, 24, 112, 222},

           // The parents, joined by a line from which the line of descent runs down.
           {K::Static, fe::kFatherCaption, "Father", kSsCenter, 140, 8, 80, 10},
           {K::Edit, fe::kFather, "", kField, 140, 19, 80, 12},
           {K::Static, fe::kMotherCaption, "Mother", kSsCenter, 236, 8, 80, 10},
           {K::Edit, fe::kMother, "", kField, 236, 19, 80, 12},
           {K::Static, frame::kRedLeftEdge, "", kSsBlackFrame, 180, 31, 4, 8},
           {K::Static, frame::kRedLeftEdge, "", kSsBlackFrame, 276, 31, 4, 8},
           {K::Static, frame::kRedTopEdge, "", kSsBlackFrame, 180, 39, 97, 4},
           {K::Static, frame::kRedLeftEdge, "", kSsBlackFrame, 228, 39, 4, 15},

           // The individual in the red frame, married to the spouses beside.
           {K::Static, frame::kRedRectangle, "", kSsBlackFrame, 178, 54, 100, 30},
           {K::Static, frame::kSunken, "Individual", kSsCenter, 182, 57, 92, 9},
           {K::Edit, fe::kIndividual, "", kField, 182, 67, 92, 12},
           {K::Static, frame::kRedTopEdge, "", kSsBlackFrame, 278, 69, 20, 4},
           {K::Static, frame::kSunken, "Spouse(s)", kSsCenter, 298, 48, 74, 9},
           {K::ListBox, fe::kSpouses, "", kMarriageList, 298, 58, 74, 46},

           // The children below.
           {K::Static, frame::kRedLeftEdge, "", kSsBlackFrame, 228, 84, 4, 18},
           {K::Static, frame::kSunken, "Children", kSsCenter, 178, 102, 100, 9},
           {K::ListBox, fe::kChildren, "", kMarriageList, 160, 112, 136, 56},

           {K::Edit, fe::kInstruction,
            "Select a person with the mouse, then drag and drop on the appropiate place.\r\n\r\nClick right mouse "
            "button to change the sequence of spouse and children",
            kInstruction, 132, 174, 240, 54},
           {K::Button, fe::kMarriageData, "&Marriage data...", kButton, 132, 232, 80, 14},
           {K::Button, fe::kExit, "&Exit", kButton, 252, 232, 56, 14},
           {K::Button, ctl::kHelp, "&Help", kButton, 316, 232, 56, 14},
       }},
  };
  return dialogs;
}

}  // namespace talvikko
