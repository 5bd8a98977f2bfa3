#pragma once
// Numbered window messages between the program's windows: private messages such as the drag
// messages 2024 and 2025 or the broadcast 31025 travel as events carrying their two parameters.

#include <QEvent>
#include <QObject>
#include <cstdint>

#include "resources/ids/CommonIds.h"

namespace talvikko {

// Message numbers of the program.
namespace wm {
inline constexpr int kDragStart = 2024;      // first parameter: source control id; second: the Person
inline constexpr int kDragDrop = 2025;       // first parameter: target control id
inline constexpr int kBroadcastChar = 31025; // first parameter: character code; second: its position
}  // namespace wm

// Control notification codes carried with a command.
namespace notify {
inline constexpr int kClicked = 0;         // button
inline constexpr int kSelChange = 1;       // list box, combo box
inline constexpr int kDoubleClick = 2;     // list box, combo box
inline constexpr int kKillFocus = 5;       // list box; buttons report losing the focus with their id
inline constexpr int kEditChange = 0x300;  // edit
}  // namespace notify

// Command ids the window system gives to Enter and Escape in dialogs, and the answers of a
// message box.
inline constexpr int kIdOk = ctl::kOk;
inline constexpr int kIdCancel = ctl::kCancel;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

inline uint32_t MakeLong(uint16_t low, uint16_t high) { return static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16); }
inline uint16_t LowWord(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
inline uint16_t HighWord(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

class MessageEvent : public QEvent {
 public:
  MessageEvent(int message, uintptr_t wParam, intptr_t lParam);
  static QEvent::Type EventType();

  int message;
  uintptr_t wParam;
  intptr_t lParam;
  intptr_t result = 0;
  bool handled = false;
};

// Delivers the message at once and returns the receiver's result (0 when not handled).
intptr_t SendMessage(QObject* target, int message, uintptr_t wParam, intptr_t lParam);
// Queues the message; it is delivered when the event loop next runs.
void PostMessage(QObject* target, int message, uintptr_t wParam, intptr_t lParam);

}  // namespace talvikko
