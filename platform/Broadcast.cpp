#include "platform/Broadcast.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

namespace talvikko {

void BroadcastText(std::string_view ansi) {
  // A receiver may close windows while it handles the messages, so hold them weakly.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
  for (const QPointer<QWidget>& w : windows) {
    for (std::size_t i = 0; i <= ansi.size() && w; ++i) {
      const unsigned char c = i < ansi.size() ? static_cast<unsigned char>(ansi[i]) : 0;
      SendMessage(w.data(), wm::kBroadcastChar, c, static_cast<intptr_t>(i));
    }
  }
}

}  // namespace talvikko
