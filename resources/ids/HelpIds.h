#pragma once
// The context numbers of the help file's topics: the one home of each number, used by the
// help file, the windows and dialogs that open it and the tests.

namespace talvikko::help_id {

inline constexpr int kIntroduction = 1;
inline constexpr int kPersonData = 10;
inline constexpr int kFamilyRelations = 11;
inline constexpr int kImportResult = 12;
inline constexpr int kTreeSetup = 13;
inline constexpr int kTreeWindow = 14;
inline constexpr int kTreePrintWindow = 15;
inline constexpr int kStatistics = 16;
inline constexpr int kPrintoutSelection = 17;
inline constexpr int kPrintoutWindow = 18;
inline constexpr int kGeneralSetup = 19;
inline constexpr int kDateConversion = 20;

}  // namespace talvikko::help_id
