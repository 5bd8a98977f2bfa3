#pragma once
// BroadcastText: a text sent to every top-level window, one message 31025 per character
// (first parameter the character code 0-255, second its position from 0), the terminating
// zero last. The GEDCOM import announces each line it cannot use this way.

#include <string_view>

namespace talvikko {

void BroadcastText(std::string_view ansi);

}  // namespace talvikko
