#pragma once
// Control ids of the installer's dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// "MAINWIN", the installer's main window.
namespace mainwin {
inline constexpr int kContinue = 101, kExit = 102, kDestination = 103, kSource = 104;
}  // namespace mainwin

}  // namespace talvikko::ctl
