#pragma once
// Control ids that every dialog shares: Enter, Escape and the close box arrive as 1 and 2,
// and the Help buttons carry 999; and the frame codes of the statics that dialogs paint.

namespace talvikko::ctl {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 999;

// A static or edit with a negative id is painted by its dialog, the id choosing the frame.
// kSunken is also the id of every label and frame that the program never addresses.
namespace frame {
inline constexpr int kSunken = -1;
inline constexpr int kRaised = -2;
inline constexpr int kNone = -3;
inline constexpr int kBlackRectangle = -4;
inline constexpr int kRedTopEdge = -5;
inline constexpr int kRedLeftEdge = -6;
inline constexpr int kRedRectangle = -7;
}  // namespace frame

}  // namespace talvikko::ctl
