#pragma once
// The messages of a DDE conversation between two top-level windows, and the window handles
// they carry. A client sends the initiate to every top-level window; a server that serves
// the service and topic answers with an acknowledgement; then the client posts executes,
// each answered by an acknowledgement, and either side ends with a terminate.

#include <cstdint>

class QWidget;

namespace talvikko {

namespace dde {
// Sent; first parameter the client, second MakeLong(service atom, topic atom), 0 for any.
inline constexpr int kInitiate = 0x3E0;
// Posted; first parameter the window that ends the conversation.
inline constexpr int kTerminate = 0x3E1;
// First parameter the answering window. To an initiate: MakeLong(service atom, topic atom),
// atoms the receiver deletes; to an execute: MakeLong(status, command block).
inline constexpr int kAck = 0x3E4;
// Posted; first parameter the client, second MakeLong(0, block holding the command text).
inline constexpr int kExecute = 0x3E8;
// The status bit of an acknowledgement that says the command was carried out.
inline constexpr uint16_t kAckPositive = 0x8000;
}  // namespace dde

using WindowHandle = uintptr_t;

WindowHandle HandleOf(const QWidget* window);
// The top-level window of the handle, or nullptr when there is none (any more).
QWidget* WindowOfHandle(WindowHandle handle);

}  // namespace talvikko
