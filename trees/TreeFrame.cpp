#include "trees/TreeFrame.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "platform/Bitmaps.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

void DressTreeWindow(Window& window, TreeKind kind) {
  window.setObjectName(QStringLiteral("wintreewindow"));
  window.setWindowIcon(LoadIcon("treewindow"));
  window.setWindowTitle(FromAnsi(LoadText(text_id::kAncestorTreeCaption + static_cast<int>(kind) - 1)));
  QWidget* client = window.Client();
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
}

void PlaceTreeWindow(Window& window, const Settings& settings) {
  // 10 pixels in from each edge of the screen's free area, the frame included, so that no
  // panel hides the caption and the horizontal scroll bar stays on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.FitFrameInto(screen.adjusted(10, 10, -10, -10));
  if (settings.fullSizeWindows[Settings::kFullSizeTreeWindows]) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace talvikko
