#pragma once
// Control ids of the data entry's dialogs: the person data dialog and its pages, the family
// relations dialog and the marriage, spouse and source dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// "PERSON_DATA2", the person data dialog's main form.
namespace person_data2 {
inline constexpr int kName = 100;
inline constexpr int kMale = 120;
// The page buttons and, under each, the marker of the page shown.
inline constexpr int kData1 = 171, kData2 = 172, kAddress = 173, kNotes = 174;
inline constexpr int kData1Marker = 190, kData2Marker = 191, kAddressMarker = 192, kNotesMarker = 193;
inline constexpr int kFamily = 175;
inline constexpr int kDelete = 176;
inline constexpr int kPrint = 177;
inline constexpr int kShow = 182;
inline constexpr int kExit = 183;
inline constexpr int kNew = 184;
inline constexpr int kPicker = 200;
}  // namespace person_data2

// "PERSEDITSUB1", the events page: date, place and source button of each event, in the
// order birth, christening, death, burial.
namespace perseditsub1 {
inline constexpr int kBirthDate = 131, kChristeningDate = 132, kDeathDate = 133, kBurialDate = 134;
inline constexpr int kBirthPlace = 141, kChristeningPlace = 142, kDeathPlace = 143, kBurialPlace = 144;
inline constexpr int kBirthSource = 151, kChristeningSource = 152, kDeathSource = 153, kBurialSource = 154;
}  // namespace perseditsub1

// "PERSEDITSUB2", the other data page.
namespace perseditsub2 {
inline constexpr int kMaidenName = 161, kOccupation = 162, kReference = 163;
inline constexpr int kFreeField1 = 164, kFreeField2 = 165, kFreeField3 = 166;
// The labels of the free fields, which the dialog paints from the settings.
inline constexpr int kFreeLabel1 = 403, kFreeLabel2 = 404, kFreeLabel3 = 405;
}  // namespace perseditsub2

// "PERSEDITSUB34", the address and the notes pages.
namespace perseditsub34 {
inline constexpr int kText = 101;
inline constexpr int kCut = 102, kCopy = 103, kPaste = 104;
}  // namespace perseditsub34

// "P_DATA_ERROR", the question when a person's name is missing.
namespace p_data_error {
inline constexpr int kCorrect = kOk;
inline constexpr int kDelete = kCancel;
}  // namespace p_data_error

// "USE_MARRIAGE", the question whether a family is the marriage meant.
namespace use_marriage {
inline constexpr int kHusband = 101, kWife = 102, kChildren = 103, kDate = 104, kPlace = 105;
inline constexpr int kYes = 106, kNo = 107;
}  // namespace use_marriage

// "SELECT_SPOUSE", the choice of a spouse.
namespace select_spouse {
inline constexpr int kPerson = 100;
inline constexpr int kSpouses = 101;
inline constexpr int kOkButton = 102;
}  // namespace select_spouse

// "MARRIAGE_DATA", the marriage and divorce of a family.
namespace marriage_data {
inline constexpr int kHusband = 101, kWife = 102, kChildren = 103;
inline constexpr int kDate = 104, kPlace = 105, kDivorceDate = 106;
inline constexpr int kSource = 200;
inline constexpr int kOkButton = 201;
}  // namespace marriage_data

// "SOURCE_DATA", the source text and data quality of an event.
namespace source_data {
inline constexpr int kText = 101;
inline constexpr int kQuality = 102;
inline constexpr int kOkButton = 103;
}  // namespace source_data

// "FAMILY_EDIT", the family relations dialog.
namespace family_edit {
inline constexpr int kChildren = 200;
inline constexpr int kPersons = 201;
inline constexpr int kSpouses = 202;
inline constexpr int kSearch = 221;
inline constexpr int kIndividual = 222;
inline constexpr int kFather = 223;
inline constexpr int kMother = 224;
inline constexpr int kInstruction = 225;
inline constexpr int kFatherCaption = 230;
inline constexpr int kMotherCaption = 231;
inline constexpr int kExit = 301;
inline constexpr int kMarriageData = 303;
// The command a right click on a parent field sends: natural and adoptive parents switch.
inline constexpr int kSwitchParents = 1000;
// The command the parent window hears when the dialog goes: show the person numbered in its
// parameter's low word.
inline constexpr int kShowPerson = 1999;
}  // namespace family_edit

}  // namespace talvikko::ctl
