#pragma once
// The Program Manager of this desktop: a hidden top-level window that answers the DDE
// conversation of service and topic "progman" while the user's application menu can be
// written, and carries out its commands there. "creategroup(name)" makes a menu folder (or
// takes the one of that name) and makes it the current folder; "additem(program[, title[,
// icon[, ...[, working folder]]]])" puts the program into the current folder. A command it
// cannot carry out is refused in its acknowledgement.

#include <QString>
#include <QWidget>
#include <map>

#include "platform/Dde.h"
#include "platform/GlobalMemory.h"

namespace talvikko {

struct ProgmanCommand;

class ProgramManager : public QWidget {
  Q_OBJECT
 public:
  ProgramManager();

 protected:
  bool event(QEvent* e) override;

 private:
  struct Conversation {
    QString currentFolder;
  };

  void Initiate(WindowHandle client, uint32_t names);
  void Execute(WindowHandle client, GlobalHandle commands);
  void Terminate(WindowHandle client);
  bool Carry(const ProgmanCommand& command, Conversation& conversation) const;

  std::map<WindowHandle, Conversation> conversations_;
};

}  // namespace talvikko
