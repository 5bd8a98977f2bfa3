#pragma once
// The numbers of the string-table texts: the one home of each number, used by the string
// table, the code that loads a text and the tests that expect it.

namespace talvikko::text_id {

// Saving over a file that exists: the question shown under the file's name, and its caption.
inline constexpr int kReplaceFile = 300;
inline constexpr int kReplaceFileCaption = 301;

// Statistic titles: "Children pr. marriage"; for the person statistics their start text
// (kAgeAtDeathTitle + kind - 2) and the scope (kAllPersonsScope + scope - 1), after which
// the ancestor and descendant scopes name the person.
inline constexpr int kChildrenPerMarriageTitle = 96;
inline constexpr int kAgeAtDeathTitle = 97;
inline constexpr int kAllPersonsScope = 100;
// The heading of the statistics window's scale.
inline constexpr int kStatisticsPercent = 103;

// The findings of the data validation, as the validation listing prints them.
inline constexpr int kBirthDateError = 231;
inline constexpr int kChristeningDateError = 232;
inline constexpr int kDeathDateError = 233;
inline constexpr int kBurialDateError = 234;
inline constexpr int kEventSequenceError = 235;
inline constexpr int kVeryHighAge = 236;
inline constexpr int kYears = 237;
inline constexpr int kMarriageSequenceError = 238;
inline constexpr int kHusbandNotMale = 239;
inline constexpr int kWifeNotFemale = 240;
inline constexpr int kMarriageDateError = 241;
inline constexpr int kDivorceDateError = 242;
inline constexpr int kDivorcedBeforeMarried = 243;
inline constexpr int kChildrenSequenceError = 244;
inline constexpr int kOwnAncestor = 440;

// The printed statistics chart: its scale heading, the unit of the legend's values and the
// base count line ("Data is based upon ", the count, " marriages" or " persons").
inline constexpr int kChartPercent = 245;
inline constexpr int kPercentSign = 246;
inline constexpr int kBasedUpon = 247;
inline constexpr int kMarriagesCounted = 248;
inline constexpr int kPersonsCounted = 249;

// The installer's messages and their captions.
inline constexpr int kLinkFailed = 420, kLinkFailedCaption = 421;
inline constexpr int kCommandRejected = 422, kErrorCaption = 423;
inline constexpr int kInstalled = 424, kInstalledCaption = 425;
inline constexpr int kCannotMakeFolder = 426, kCannotCopyFile = 427, kCannotReadFolder = 428;

// The free fields' GEDCOM meanings, the date format lists and the reset of the general setup.
inline constexpr int kFirstTagMeaning = 49;  // 49-55: "Cause of death" ... "Education", meanings 1-7
inline constexpr int kFreeFormatLine = 56;   // "    Free format", the first line of a format list
inline constexpr int kResetQuestion = 57;
inline constexpr int kResetCaption = 58;
inline constexpr int kTagNotUsed = 62;       // meaning 0
// The gauge of the date conversion.
inline constexpr int kConvertingDates = 400;

}  // namespace talvikko::text_id
