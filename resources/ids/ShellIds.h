#pragma once
// Control ids of the application shell's dialogs.

namespace talvikko::ctl {

// SAVEQUESTION: Escape and the close box arrive as Cancel, so only "&No" discards the changes.
namespace savequestion {
inline constexpr int kYes = 1;
inline constexpr int kNo = 7;
inline constexpr int kCancel = 2;
}  // namespace savequestion

}  // namespace talvikko::ctl
