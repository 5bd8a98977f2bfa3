#pragma once
// A top-level window that plays the client's part of a DDE conversation in tests, and
// notes every DDE message that reaches it (so it also tells whether anyone talked at all).

#include <QCoreApplication>
#include <QWidget>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/Atoms.h"
#include "platform/Broadcast.h"
#include "platform/Dde.h"
#include "platform/GlobalMemory.h"
#include "platform/Messages.h"

namespace talvikko::testing {

// Posted messages are delivered as the event loop would; a conversation is a few posts deep.
inline void DeliverPostedMessages() {
  for (int round = 0; round < 5; ++round) QCoreApplication::sendPostedEvents();
}

class DdeClient : public QWidget {
 public:
  struct Received {
    int message;
    WindowHandle from;
    uint32_t param;
  };

  // Sends the initiate to every top-level window; true when a server answered. The atoms of
  // the answer are deleted, as a client must.
  bool Initiate(const std::string& service = "progman", const std::string& topic = "progman") {
    const Atom s = service.empty() ? 0 : GlobalAddAtom(service);
    const Atom t = topic.empty() ? 0 : GlobalAddAtom(topic);
    SendToTopLevelWindows(dde::kInitiate, HandleOf(this), MakeLong(s, t));
    if (s) GlobalDeleteAtom(s);
    if (t) GlobalDeleteAtom(t);
    return server != 0;
  }

  // Posts the command in a shared block and waits for the acknowledgement; its status, or
  // none when no acknowledgement came. The block is freed when the acknowledgement names it.
  std::optional<uint16_t> Execute(const std::string& command) {
    const GlobalHandle block = GlobalAlloc(command.size() + 1);
    std::memcpy(GlobalLock(block), command.c_str(), command.size() + 1);
    GlobalUnlock(block);
    lastStatus.reset();
    PostMessage(WindowOfHandle(server), dde::kExecute, HandleOf(this), MakeLong(0, block));
    DeliverPostedMessages();
    if (lastBlock == block) GlobalFree(block);
    return lastStatus;
  }

  void Terminate() {
    PostMessage(WindowOfHandle(server), dde::kTerminate, HandleOf(this), 0);
    DeliverPostedMessages();
  }

  std::vector<Received> received;
  WindowHandle server = 0;
  std::string answeredService, answeredTopic;
  std::optional<uint16_t> lastStatus;
  GlobalHandle lastBlock = 0;
  bool terminated = false;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != MessageEvent::EventType()) return QWidget::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    const auto param = static_cast<uint32_t>(m->lParam);
    received.push_back({m->message, m->wParam, param});
    if (m->message == dde::kAck && server == 0) {
      server = m->wParam;
      answeredService = GlobalGetAtomName(LowWord(param));
      answeredTopic = GlobalGetAtomName(HighWord(param));
      GlobalDeleteAtom(LowWord(param));
      GlobalDeleteAtom(HighWord(param));
    } else if (m->message == dde::kAck) {
      lastStatus = LowWord(param);
      lastBlock = HighWord(param);
    } else if (m->message == dde::kTerminate) {
      terminated = true;
    }
    m->handled = true;
    return true;
  }
};

}  // namespace talvikko::testing
