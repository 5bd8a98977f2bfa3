#pragma once
// Control ids of the application shell's dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// SAVEQUESTION: Escape and the close box arrive as Cancel, so only "&No" discards the changes.
namespace savequestion {
inline constexpr int kQuestion = 100;
inline constexpr int kYes = 1;
inline constexpr int kNo = 7;
inline constexpr int kCancel = 2;
}  // namespace savequestion

// "OMTALVIK_F", the about box.
namespace omtalvik_f {
inline constexpr int kVersion = 100;
inline constexpr int kIcon = 101;
}  // namespace omtalvik_f

}  // namespace talvikko::ctl
