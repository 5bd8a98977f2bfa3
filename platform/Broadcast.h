#pragma once
// Messages to many windows. BroadcastText sends a text one message 31025 per character (first
// parameter the character code 0-255, second its position from 0), the terminating zero
// last, to the windows that listen for it; the GEDCOM import announces each line it cannot
// use this way. With no window listening it does nothing, so an import of a file with tens
// of thousands of such lines does not wait on messages nobody reads.
// SendToTopLevelWindows sends one message to each top-level window in turn; a DDE client
// starts its conversation so.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string_view>

namespace talvikko {

// A window hears the broadcast texts for as long as this lives (and the window does).
class BroadcastListening {
 public:
  explicit BroadcastListening(QWidget* window);
  ~BroadcastListening();
  BroadcastListening(const BroadcastListening&) = delete;
  BroadcastListening& operator=(const BroadcastListening&) = delete;

  QWidget* window() const { return window_; }

 private:
  QPointer<QWidget> window_;
};

void BroadcastText(std::string_view ansi);
void SendToTopLevelWindows(int message, uintptr_t wParam, intptr_t lParam);

}  // namespace talvikko
