#pragma once
// Control ids that every dialog shares: Enter, Escape and the close box arrive as 1 and 2,
// and the Help buttons carry 999.

namespace talvikko::ctl {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 999;

}  // namespace talvikko::ctl
