#pragma once
// The program's information messages: caption "Message", information icon, OK. ShowMessage
// shows the numbered message k (text 15 + k), a beep first when asked.

#include <string_view>

class QWidget;

namespace talvikko {

void ShowMessage(int k, bool beep, QWidget* owner);
// An information message of a text put together by the caller (Windows ANSI).
void ShowInformation(std::string_view text, QWidget* owner);

}  // namespace talvikko
