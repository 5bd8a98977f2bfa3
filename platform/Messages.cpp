/*
 * Carries numbered messages as one custom Qt event type, either delivered at once or queued.
 */
#include "platform/Messages.h"

#include <QCoreApplication>

namespace talvikko {

MessageEvent::MessageEvent(int message_, uintptr_t wParam_, intptr_t lParam_)
    : QEvent(EventType()), message(message_), wParam(wParam_), lParam(lParam_) {}

QEvent::Type MessageEvent::EventType() {
  // Registered once, on first use, so that all messages share the type.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

intptr_t SendMessage(QObject* target, int message, uintptr_t wParam, intptr_t lParam) {
  MessageEvent event(message, wParam, lParam);
  QCoreApplication::sendEvent(target, &event);
  return event.result;
}

void PostMessage(QObject* target, int message, uintptr_t wParam, intptr_t lParam) {
  // Qt's queue owns the event and deletes it after delivery, so its result is lost.
  QCoreApplication::postEvent(target, new MessageEvent(message, wParam, lParam));
}

}  // namespace talvikko
