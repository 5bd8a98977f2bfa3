#include "platform/Broadcast.h"

#include <QApplication>
#include <vector>

#include "platform/Messages.h"

namespace talvikko {
namespace {

// The registrations of the windows that listen, in the order they began to.
std::vector<const BroadcastListening*>& Listeners() {
  static std::vector<const BroadcastListening*> listeners;
  return listeners;
}

// A receiver may close windows while it handles the messages, so they are held weakly.
QList<QPointer<QWidget>> TopLevelWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
  return windows;
}

}  // namespace

BroadcastListening::BroadcastListening(QWidget* window) : window_(window) { Listeners().push_back(this); }

BroadcastListening::~BroadcastListening() { std::erase(Listeners(), this); }

void BroadcastText(std::string_view ansi) {
  if (Listeners().empty()) return;
  // The windows as they are now, held weakly: a listener may close windows, or stop or begin
  // listening, while it handles the messages.
  std::vector<QPointer<QWidget>> windows;
  for (const BroadcastListening* listening : Listeners()) windows.push_back(listening->window());
  for (const QPointer<QWidget>& w : windows) {
    for (std::size_t i = 0; i <= ansi.size() && w; ++i) {
      const unsigned char c = i < ansi.size() ? static_cast<unsigned char>(ansi[i]) : 0;
      SendMessage(w.data(), wm::kBroadcastChar, c, static_cast<intptr_t>(i));
    }
  }
}

void SendToTopLevelWindows(int message, uintptr_t wParam, intptr_t lParam) {
  for (const QPointer<QWidget>& w : TopLevelWindows()) {
    if (w) SendMessage(w.data(), message, wParam, lParam);
  }
}

}  // namespace talvikko
