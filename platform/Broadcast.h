#pragma once
// Messages to every top-level window. BroadcastText sends a text one message 31025 per
// character (first parameter the character code 0-255, second its position from 0), the
// terminating zero last; the GEDCOM import announces each line it cannot use this way.
// SendToTopLevelWindows sends one message to each in turn; a DDE client starts its
// conversation so.

#include <cstdint>
#include <string_view>

namespace talvikko {

void BroadcastText(std::string_view ansi);
void SendToTopLevelWindows(int message, uintptr_t wParam, intptr_t lParam);

}  // namespace talvikko
