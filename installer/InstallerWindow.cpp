#include "installer/InstallerWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <cstring>

#include "platform/Atoms.h"
#include "platform/Broadcast.h"
#include "platform/Dde.h"
#include "platform/FileInstall.h"
#include "platform/GlobalMemory.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/InstallerIds.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

namespace id = ctl::mainwin;

constexpr std::string_view kProgman = "progman";

QString Text(int number) { return FromAnsi(LoadText(number)); }

// The installer's own file, under its Linux or its old name, whatever the letter case.
bool IsInstallerFile(const QString& name) {
  return name.compare(QLatin1String("talvins"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("talvins.exe"), Qt::CaseInsensitive) == 0;
}

}  // namespace

InstallerWindow::InstallerWindow() : DialogWindowBase(nullptr, "MAINWIN") {}

// Folders are full paths of any length in the characters the file system has, so the
// fields are read and written as Unicode rather than as record texts.
void InstallerWindow::SetupWindow() {
  ItemAs<QLineEdit>(id::kDestination)->setText(QDir::home().filePath(QStringLiteral("TALVIK")));
  ItemAs<QLineEdit>(id::kSource)->setText(QDir::currentPath());
}

QString InstallerWindow::FolderOf(int editId) const {
  const QString typed = ItemAs<QLineEdit>(editId)->text();
  return typed.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(typed));
}

void InstallerWindow::OnCommand(int command, int, uint32_t) {
  if (command == id::kContinue) Install();
  if (command == id::kExit || command == kIdCancel) EndDialog(command);
}

void InstallerWindow::Install() {
  const QString destination = FolderOf(id::kDestination);
  if (!CopyFiles(FolderOf(id::kSource), destination)) return;
  SendProgmanCommand(QStringLiteral("[creategroup(Talvik)]"));
  SendProgmanCommand(QStringLiteral("[additem(%1,\"Talvikko\")]").arg(QDir(destination).filePath(QStringLiteral("talvik"))));
  Seam().Beep();
  Seam().MessageBox(this, Text(text_id::kInstalled), Text(text_id::kInstalledCaption), MessageIcon::Information,
                    MessageButtons::Ok);
  EndDialog(kIdOk);
}

bool InstallerWindow::CopyFiles(const QString& source, const QString& destination) {
  if (destination.isEmpty() || !QDir().mkpath(destination)) return Refuse(text_id::kCannotMakeFolder, destination);
  const QDir from(source);
  if (source.isEmpty() || !from.exists() || !from.isReadable()) return Refuse(text_id::kCannotReadFolder, source);
  // Ordinary files: not folders, not hidden ones; in the order the file system gives them.
  for (const QFileInfo& file : from.entryInfoList(QDir::Files, QDir::Unsorted)) {
    if (IsInstallerFile(file.fileName())) continue;
    const InstallResult result = InstallFile(file.fileName(), source, destination);
    if (!result.ok) return Refuse(text_id::kCannotCopyFile, file.filePath() + QLatin1Char('\n') + result.reason);
  }
  return true;
}

bool InstallerWindow::Refuse(int textId, const QString& detail) {
  Seam().Beep();
  Seam().MessageBox(this, Text(textId) + QLatin1Char('\n') + detail, Text(text_id::kErrorCaption), MessageIcon::Stop,
                    MessageButtons::Ok);
  return false;
}

void InstallerWindow::Connect() {
  const Atom service = GlobalAddAtom(kProgman);
  const Atom topic = GlobalAddAtom(kProgman);
  SendToTopLevelWindows(dde::kInitiate, HandleOf(this), MakeLong(service, topic));
  GlobalDeleteAtom(service);
  GlobalDeleteAtom(topic);
}

// The command goes to the Program Manager in a shared block, posted without waiting for its
// acknowledgement. Texts are UTF-8, as the file names in them.
void InstallerWindow::SendProgmanCommand(const QString& command) {
  if (!connected_) Connect();
  if (!connected_) {
    Seam().MessageBox(this, Text(text_id::kLinkFailed), Text(text_id::kLinkFailedCaption), MessageIcon::Information,
                      MessageButtons::Ok);
    return;
  }
  const QByteArray bytes = command.toUtf8();
  const GlobalHandle block = GlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
  if (!block) return;
  char* text = GlobalLock(block);
  if (!text || !programManager_) {
    if (text) GlobalUnlock(block);
    GlobalFree(block);
    return;
  }
  std::memcpy(text, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
  GlobalUnlock(block);
  PostMessage(programManager_, dde::kExecute, HandleOf(this), MakeLong(0, block));
}

bool InstallerWindow::OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t&) {
  const auto names = static_cast<uint32_t>(lParam);
  if (message == dde::kAck && !connected_) {
    // The answer to the initiate.
    connected_ = true;
    programManager_ = WindowOfHandle(wParam);
    if (LowWord(names)) GlobalDeleteAtom(LowWord(names));
    if (HighWord(names)) GlobalDeleteAtom(HighWord(names));
    return true;
  }
  if (message == dde::kAck) {
    // The answer to an execute: its status, and the block that held the command.
    if (HighWord(names)) GlobalFree(HighWord(names));
    if (!(LowWord(names) & dde::kAckPositive))
      Seam().MessageBox(this, Text(text_id::kCommandRejected), Text(text_id::kErrorCaption), MessageIcon::Stop,
                        MessageButtons::Ok);
    return true;
  }
  if (message == dde::kTerminate) {
    connected_ = false;
    return true;
  }
  return false;
}

void InstallerWindow::closeEvent(QCloseEvent* e) {
  DialogWindowBase::closeEvent(e);
  if (e->isAccepted() && connected_ && programManager_)
    PostMessage(programManager_, dde::kTerminate, HandleOf(this), 0);
}

}  // namespace talvikko
