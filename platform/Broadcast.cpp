#include "platform/Broadcast.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

namespace talvikko {
namespace {

// A receiver may close windows while it handles the messages, so they are held weakly.
QList<QPointer<QWidget>> TopLevelWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
  return windows;
}

}  // namespace

void BroadcastText(std::string_view ansi) {
  for (const QPointer<QWidget>& w : TopLevelWindows()) {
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
