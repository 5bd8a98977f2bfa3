#pragma once
// The statistics window: the chart of the statistic last computed, fitted to the window and
// drawn again at every size. It belongs to the statistics dialog, which closes it when it
// closes itself.

#include "platform/Window.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {

class App;

class StatisticsWindow : public Window {
  Q_OBJECT
 public:
  // A window of the owner's that paints the results as they are at each paint, so that after
  // the next statistic it shows the new figures.
  StatisticsWindow(QWidget* owner, App& app, const StatisticsResults& results);

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  void Paint(QPainter& painter, const QRect& area) override;

 private:
  // The bars of the chart as the accessible description of the client area.
  void Describe();

  const StatisticsResults& results_;
};

// Makes a statistics window for the results and shows it, maximized when the settings ask
// for full-size statistics windows. A statistic in which nothing was counted gets its message
// once, as its window opens. The window deletes itself when it is closed.
StatisticsWindow* OpenStatisticsWindow(QWidget* owner, App& app, const StatisticsResults& results);

}  // namespace talvikko
