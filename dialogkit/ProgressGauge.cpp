#include "gedcom/ImportGauge.h"

#include <QCoreApplication>
#include <cmath>

#include "resources/StringTable.h"

namespace talvikko {
namespace {

constexpr int kImportingText = 112;

}  // namespace

void ImportGauge::Progress(int done, int total) {
  if (!window_) {
    window_.emplace(owner_, LoadText(kImportingText), total);
    window_->show();
  }
  const long percent = total > 0 ? std::lround(done * 100.0 / total) : 0;
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  window_->Step(done);
  // Painting and timers only: a click or a key could start another command on the database
  // that is being replaced.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace talvikko
