/*
 * Answers help commands with one browser window, created by the first command other than Quit and
 * reused afterwards. WinHelp records the command, finds the help file, loads it if it is not
 * already showing and scrolls to the wanted anchor. Quit only closes the window, so a later
 * command can show it again.
 */
#include "platform/HelpEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

HelpEngine::HelpEngine() = default;

// Defined here because unique_ptr needs the complete QTextBrowser type to delete it.
HelpEngine::~HelpEngine() = default;

// Folder and last extension are dropped but the case is kept: "TALVIKEN.HLP" is sought as
// "TALVIKEN.html". The first hit wins, and an empty string means none was found.
QString HelpEngine::LocateHelpFile(std::string_view helpFile) {
  const QString base = QFileInfo(FromAnsi(helpFile)).completeBaseName();
  const QString html = base + QStringLiteral(".html");
  const QString appDir = QCoreApplication::applicationDirPath();
  for (const QString& dir : {appDir, appDir + QStringLiteral("/../share/talvikko")}) {
    const QString path = QDir(dir).filePath(html);
    if (QFileInfo::exists(path)) return QDir::cleanPath(path);
  }
  const QString builtIn = QStringLiteral(":/help/") + html;
  return QFileInfo::exists(builtIn) ? builtIn : QString();
}

QWidget* HelpEngine::HelpWindow() const { return browser_.get(); }

// The help window opens in the middle of the screen's available area, as large as it fits there
// with room for the window manager's frame.
void HelpEngine::PlaceOnScreen(QWidget& window) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // On a 640 by 480 area the size becomes 624 by 432, placed 8 from the left and 24 from the top
  // of the area.
  const QSize size = kWindowSize.boundedTo(area.size() - kFrameRoom);
  window.resize(size);
  window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void HelpEngine::WinHelp(QWidget*, std::string_view helpFile, HelpCommand command, int data) {
  ++commandCount_;
  lastCommand_ = command;
  // Returns before lastContext_ changes, so the previous command's context stays readable.
  if (command == HelpCommand::Quit) {
    if (browser_) browser_->close();
    return;
  }
  lastContext_ = command == HelpCommand::Context ? std::optional<int>(data) : std::nullopt;
  const QString path = LocateHelpFile(helpFile);
  if (!browser_) {
    browser_ = std::make_unique<QTextBrowser>();
    // browser_ owns the window; deletion on close would leave it dangling.
    browser_->setAttribute(Qt::WA_DeleteOnClose, false);
    browser_->setWindowTitle(QObject::tr("Talvikko Help"));
    PlaceOnScreen(*browser_);
    browser_->setOpenLinks(true);
  }
  if (path.isEmpty()) {
    browser_->setPlainText(FromAnsi(LoadText(text_id::kNoHelpFile)));
  } else {
    // A built-in path such as ":/help/x.html" needs the URL form "qrc:/help/x.html".
    const QUrl url = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    if (browser_->source() != url) browser_->setSource(url);
    const QString anchor = command == HelpCommand::Index ? QStringLiteral("index") : QStringLiteral("context-%1").arg(data);
    browser_->scrollToAnchor(anchor);
  }
  browser_->show();
  browser_->raise();
}

}  // namespace talvikko
