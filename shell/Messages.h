#pragma once
// ShowMessage: the numbered information message k (text 15 + k, caption "Message",
// information icon, OK), owned by the given window or else the main window; a beep first
// when asked.

class QWidget;

namespace talvikko {

void ShowMessage(int k, bool beep, QWidget* owner);

}  // namespace talvikko
