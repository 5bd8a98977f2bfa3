#pragma once
// Lets a UI test go on where the user would see the outcome of an action: the posted events
// delivered (deferred closes, queued notices) and what they set off handled, as the event
// loop does between two actions of the user.

#include <QApplication>
#include <QCoreApplication>

namespace talvikko::test {

inline void Settle() {
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
}

}  // namespace talvikko::test
