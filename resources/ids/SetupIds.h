#pragma once
// Control ids of the general setup and its six pages.

namespace talvikko::ctl {

// "PROFILE_EDIT1", the general setup: page buttons, the page area and the commands.
namespace profile_edit1 {
inline constexpr int kPageGroup = 200;
// The page buttons; page n has button 200 + n.
inline constexpr int kOpenSavePage = 201;
inline constexpr int kPersonDataPage = 202;
inline constexpr int kListSortingPage = 203;
inline constexpr int kImportExportPage = 204;
inline constexpr int kDateFormatPage = 205;
inline constexpr int kWindowOpeningPage = 206;
inline constexpr int kExit = 1;
inline constexpr int kReset = 302;
inline constexpr int kTreeFont = 303;
inline constexpr int kPrintoutFont = 304;
}  // namespace profile_edit1

// "PROFSUBFILES", page 1: backups, automatic saving and opening.
namespace profsubfiles {
inline constexpr int kUseBackup = 111;
inline constexpr int kAutoSave = 112;
inline constexpr int kAutoOpen = 113;
inline constexpr int kFileName = 140;
}  // namespace profsubfiles

// "PROFSUBPDATA", page 2: the labels of free fields 1-3.
namespace profsubpdata {
inline constexpr int kFirstLabel = 151;  // 151-153
}  // namespace profsubpdata

// "PROFSUBSORT", page 3: sort order 1-4 is button 100 + the order.
namespace profsubsort {
inline constexpr int kGroup = 200;
inline constexpr int kFirstName = 101;
inline constexpr int kDateOfBirth = 104;
}  // namespace profsubsort

// "PROFSUBIMEX", page 4: free field 1-3 is button 100 + the field; the list's row is its
// GEDCOM meaning 0-7.
namespace profsubimex {
inline constexpr int kGroup = 200;
inline constexpr int kFirstField = 101;
inline constexpr int kLastField = 103;
inline constexpr int kMeanings = 201;
}  // namespace profsubimex

// "PROFSUBDATE", page 5: the date formats, row = format 0-7.
namespace profsubdate {
inline constexpr int kFormats = 200;
}  // namespace profsubdate

// "PROFSUBWOPEN", page 6: full-size window kind 1-3 is box 110 + the kind.
namespace profsubwopen {
inline constexpr int kTreeWindows = 111;
inline constexpr int kPrintoutWindows = 112;
inline constexpr int kStatisticWindows = 113;
}  // namespace profsubwopen

}  // namespace talvikko::ctl
