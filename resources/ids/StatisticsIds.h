#pragma once
// Control ids of the statistics dialog.

namespace talvikko::ctl::stat_select {

// The statistic: a radio group whose buttons are the four kinds in their order.
inline constexpr int kKindGroup = 110;
inline constexpr int kChildrenPerMarriage = 111, kAgeAtDeath = 112, kMonthOfBirth = 113, kMonthOfDeath = 114;
// The persons counted: all, or the ancestors or descendants of the person in the picker.
inline constexpr int kScopeGroup = 120;
inline constexpr int kAllPersons = 121, kAncestorsOf = 122, kDescendantsOf = 123;
inline constexpr int kPerson = 129;
inline constexpr int kDestinationGroup = 130;
inline constexpr int kScreen = 131, kPrinter = 132;
inline constexpr int kOk = 200, kExit = 201;

}  // namespace talvikko::ctl::stat_select
