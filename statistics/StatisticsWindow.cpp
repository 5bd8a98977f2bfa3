/*
 * Hosts the chart of a statistic in a window of its own and mirrors it as text for screen readers.
 * The window keeps a reference to the results, so they must outlive it; Paint reads them again
 * each time and renews the text with the picture. OpenStatisticsWindow creates the window, shows
 * it and arranges its deletion.
 */
#include "statistics/StatisticsWindow.h"

#include "model/UserPrompts.h"
#include "platform/Bitmaps.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"
#include "resources/ids/MenuIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "statistics/StatisticsChart.h"

namespace talvikko {

StatisticsWindow::StatisticsWindow(QWidget* owner, App& app, const StatisticsResults& results)
    : Window(owner, "statwindowmenu"), results_(results) {
  setObjectName(QStringLiteral("sukustatwindow"));
  setWindowIcon(LoadIcon("statwindow"));
  setWindowTitle(FromAnsi(results.title));
  Client()->setAccessibleName(FromAnsi(results.title));
  Describe();
  QPalette palette = Client()->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  Client()->setPalette(palette);
  Client()->setAutoFillBackground(true);
  move(70, 100);
  resize(550, 380);
  if (app.settings().fullSizeWindows[Settings::kFullSizeStatisticsWindows]) setWindowState(windowState() | Qt::WindowMaximized);
}

void StatisticsWindow::OnCommand(int id, int notifyCode, uint32_t param) {
  if (id == menu_id::stat_window::kExit) {
    close();
    return;
  }
  Window::OnCommand(id, notifyCode, param);
}

void StatisticsWindow::Describe() {
  // The chart is a picture; screen readers get its bars as text.
  QString bars;
  for (int i = 1; i <= kStatisticBars; ++i) {
    if (i > 1) bars += QStringLiteral(", ");
    bars += FromAnsi(results_.labels[i]) + QStringLiteral(": ") + QString::number(results_.counts[i]) + QStringLiteral(" %");
  }
  // Runs at every paint, so an unchanged text is not set again.
  if (Client()->accessibleDescription() != bars) Client()->setAccessibleDescription(bars);
}

void StatisticsWindow::Paint(QPainter& painter, const QRect& area) {
  Describe();
  QtDeviceContext dc(&painter, Client(), area);
  const QSize client = ClientSize();
  // The layout takes the whole client size, not area, or a partial repaint would scale the chart
  // to the part.
  DrawStatisticsWindowChart(dc, results_, {client.width(), client.height()});
}

StatisticsWindow* OpenStatisticsWindow(QWidget* owner, App& app, const StatisticsResults& results) {
  auto* window = new StatisticsWindow(owner, app, results);
  // The pointer returned dangles once the window is closed, so a caller that holds on to it needs
  // a QPointer.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  if (results.total == 0) ShowMessage(msg::kNoDataFulfils, true, window);
  return window;
}

}  // namespace talvikko
