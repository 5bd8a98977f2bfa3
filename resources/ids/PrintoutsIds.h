#pragma once
// Control ids of the printout selection and of the printout window's information dialog.

namespace talvikko::ctl {

namespace list_select {
// The printout type: radio kTypeBase + type for types 2-8.
inline constexpr int kTypeGroup = 110;
inline constexpr int kTypeBase = 109;
inline constexpr int kPersonList = 111, kPersonSheets = 112, kWorksheets = 113, kMissingData = 114,
                     kPersonIndex = 115, kDescendantSheet = 116, kBlankWorksheets = 117;
// The persons included: radio kIncludeBase + include mode, and the person they are about.
inline constexpr int kIncludeGroup = 120;
inline constexpr int kIncludeBase = 120;
inline constexpr int kOnePerson = 121, kAncestorsOf = 122, kDescendantsOf = 123, kAllPersons = 124;
inline constexpr int kPerson = 129;
inline constexpr int kAncestorsArrow = 204, kDescendantsArrow = 203;
// "Data in lists :": check box kFirstData + n for data flag n (0-11).
inline constexpr int kFirstData = 131, kLastData = 142;
inline constexpr int kFirstFreeField = 139;  // the three free fields, labelled from the settings
// The sort order: radio kSortBase + sort order.
inline constexpr int kSortGroup = 150;
inline constexpr int kSortBase = 150;
inline constexpr int kByFirstName = 151, kByLastName = 152, kByReference = 153, kByBirthDate = 154;
// "Miscellaneous :": check box kFirstHeader + n for header flag n (0-2).
inline constexpr int kFirstHeader = 161, kLastHeader = 163;
inline constexpr int kOk = 200, kExit = 201;
}  // namespace list_select

namespace list_info {
inline constexpr int kExit = 1;
inline constexpr int kText = 100;
}  // namespace list_info

}  // namespace talvikko::ctl
