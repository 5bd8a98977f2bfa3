/*
 * Uses a window's address as its handle and finds the window again by comparing addresses of
 * existing top-level windows.
 */
#include "platform/Dde.h"

#include <QApplication>
#include <QWidget>

namespace talvikko {

WindowHandle HandleOf(const QWidget* window) { return reinterpret_cast<WindowHandle>(window); }

QWidget* WindowOfHandle(WindowHandle handle) {
  if (handle == 0) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (HandleOf(w) == handle) return w;
  }
  return nullptr;
}

}  // namespace talvikko
