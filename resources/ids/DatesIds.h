#pragma once
// Control ids of the dates' dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// "DATECONVERT", the conversion of every date from one date format into another.
namespace dateconvert {
inline constexpr int kDate = 100;        // the date that does not fit, for correction
inline constexpr int kStart = 101;
inline constexpr int kExit = 102;
inline constexpr int kAccept = 104;      // leaves the date as it is
inline constexpr int kFixedOk = 105;     // stores the corrected date
inline constexpr int kBeforeList = 200;  // the format the dates are in, 0-7
inline constexpr int kNowList = 201;     // the format they get, 1-7 (row + 1)
}  // namespace dateconvert

// "DATEERROR", the error dialog of a date field.
namespace dateerror {
inline constexpr int kDate = 101;
inline constexpr int kAccept = 102;
inline constexpr int kFixedOk = 103;
}  // namespace dateerror

}  // namespace talvikko::ctl
