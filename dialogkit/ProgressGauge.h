#pragma once
// The gauge of a long task (a GEDCOM import, a date conversion): the progress window with the
// task's caption, shown at the first step. It is drawn again only when the percentage it
// shows changes, at most 25 times a second (which looks steady), and each time the other
// windows get their turn to paint, so a large task neither spends its time on drawing nor
// leaves the screen frozen.

#include <QElapsedTimer>
#include <optional>
#include <string>
#include <string_view>

#include "dialogkit/ProgressWindow.h"

class QWidget;

namespace talvikko {

class ProgressGauge {
 public:
  ProgressGauge(QWidget* owner, std::string_view caption) : owner_(owner), caption_(caption) {}

  // done of total; the first call shows the window.
  void Progress(int done, int total);

 private:
  QWidget* owner_;
  std::string caption_;
  std::optional<ProgressWindow> window_;
  long shownPercent_ = -1;
  static constexpr qint64 kRedrawMs = 40;
  QElapsedTimer shown_;  // since the gauge was last drawn
};

}  // namespace talvikko
