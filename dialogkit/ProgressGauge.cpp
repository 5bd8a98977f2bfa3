#include "dialogkit/ProgressGauge.h"

#include <QCoreApplication>
#include <cmath>

namespace talvikko {

void ProgressGauge::Progress(int done, int total) {
  if (!window_) {
    window_.emplace(owner_, caption_, total);
    window_->show();
  }
  const long percent = total > 0 ? std::lround(done * 100.0 / total) : 0;
  if (percent == shownPercent_ || (shown_.isValid() && shown_.elapsed() < kRedrawMs)) return;
  shownPercent_ = percent;
  shown_.start();
  window_->Step(done);
  // Painting and timers only: a click or a key could start another command on the data the
  // task is working on.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace talvikko
