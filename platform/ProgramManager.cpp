#include "platform/ProgramManager.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "platform/Atoms.h"
#include "platform/Codepage.h"
#include "platform/DesktopMenu.h"
#include "platform/Messages.h"
#include "platform/ProgmanCommands.h"

namespace talvikko {
namespace {

constexpr std::string_view kService = "progman";

// An initiate names what it wants by atoms; 0 asks for any service or topic.
bool Names(Atom atom, std::string_view name) {
  if (atom == 0) return true;
  return AsciiSameWord(GlobalGetAtomName(atom), name);
}

bool IsCommand(const ProgmanCommand& command, std::string_view name, std::size_t minArgs, std::size_t maxArgs) {
  return AsciiSameWord(command.name, name) && command.args.size() >= minArgs && command.args.size() <= maxArgs;
}

QString Arg(const ProgmanCommand& command, std::size_t i) {
  return i < command.args.size() ? QString::fromStdString(command.args[i]) : QString();
}

// The program's own icon: a PNG beside it that carries its name.
QString IconBeside(const QFileInfo& program) {
  const QString icon = program.dir().filePath(program.fileName() + QStringLiteral(".png"));
  return QFileInfo(icon).isFile() ? icon : QString();
}

}  // namespace

ProgramManager::ProgramManager() { setObjectName(QStringLiteral("progman")); }

bool ProgramManager::event(QEvent* e) {
  if (e->type() != MessageEvent::EventType()) return QWidget::event(e);
  auto* m = static_cast<MessageEvent*>(e);
  m->handled = true;
  switch (m->message) {
    case dde::kInitiate: Initiate(m->wParam, static_cast<uint32_t>(m->lParam)); break;
    case dde::kExecute: Execute(m->wParam, HighWord(static_cast<uint32_t>(m->lParam))); break;
    case dde::kTerminate: Terminate(m->wParam); break;
    default: m->handled = false;
  }
  return true;
}

void ProgramManager::Initiate(WindowHandle client, uint32_t names) {
  if (!Names(LowWord(names), kService) || !Names(HighWord(names), kService)) return;
  if (!DesktopMenu::OfUser().Writable()) return;  // nowhere to make menus: nobody answers
  QWidget* window = WindowOfHandle(client);
  if (!window || window == this) return;
  conversations_[client] = Conversation{};
  // The answer carries atoms of its own, which the client deletes.
  SendMessage(window, dde::kAck, HandleOf(this), MakeLong(GlobalAddAtom(kService), GlobalAddAtom(kService)));
}

void ProgramManager::Execute(WindowHandle client, GlobalHandle commands) {
  uint16_t status = 0;
  const auto conversation = conversations_.find(client);
  if (const char* text = GlobalLock(commands); text && conversation != conversations_.end()) {
    const std::string_view command(text, strnlen(text, GlobalSize(commands)));
    if (const auto parsed = ParseProgmanCommands(command)) {
      bool carried = true;
      for (const ProgmanCommand& c : *parsed) {
        if (!(carried = Carry(c, conversation->second))) break;
      }
      if (carried) status = dde::kAckPositive;
    }
  }
  GlobalUnlock(commands);
  // The client frees the block when the acknowledgement reaches it; a client that is gone cannot.
  if (QWidget* window = WindowOfHandle(client)) {
    PostMessage(window, dde::kAck, HandleOf(this), MakeLong(status, commands));
  } else {
    GlobalFree(commands);
  }
}

void ProgramManager::Terminate(WindowHandle client) {
  if (conversations_.erase(client) == 0) return;
  if (QWidget* window = WindowOfHandle(client)) PostMessage(window, dde::kTerminate, HandleOf(this), 0);
}

bool ProgramManager::Carry(const ProgmanCommand& command, Conversation& conversation) const {
  const DesktopMenu menu = DesktopMenu::OfUser();
  // creategroup(name[, group file]): a group file means nothing to these menus.
  if (IsCommand(command, "creategroup", 1, 2)) {
    const QString folder = Arg(command, 0);
    if (!menu.MakeFolder(folder)) return false;
    conversation.currentFolder = folder;
    return true;
  }
  // additem(program[, title[, icon[, icon index[, x, y[, working folder[, hot key[, minimised]]]]]]]):
  // icon index, place, hot key and minimising mean nothing to a menu entry.
  if (IsCommand(command, "additem", 1, 9)) {
    if (conversation.currentFolder.isEmpty()) return false;
    const QFileInfo program(Arg(command, 0));
    // An entry that could start nothing is not made.
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable()) return false;
    DesktopMenuItem item{program.absoluteFilePath(), Arg(command, 1), Arg(command, 2), Arg(command, 6)};
    if (item.title.isEmpty()) item.title = program.fileName();
    if (item.icon.isEmpty()) item.icon = IconBeside(program);
    if (item.workingFolder.isEmpty()) item.workingFolder = program.absolutePath();
    return menu.AddItem(conversation.currentFolder, item);
  }
  return false;
}

}  // namespace talvikko
