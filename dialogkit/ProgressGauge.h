#pragma once
// The gauge of a GEDCOM import: the progress window "Importing...", shown once the records
// of the file are counted and stepped as they are done. It is drawn again only when the
// percentage it shows changes, and each time the other windows get their turn to paint, so
// a large file neither spends its time on drawing nor leaves the screen frozen.

#include <optional>

#include "dialogkit/ProgressWindow.h"

class QWidget;

namespace talvikko {

class ImportGauge {
 public:
  explicit ImportGauge(QWidget* owner) : owner_(owner) {}

  // done of total records (persons + families); the first call shows the window.
  void Progress(int done, int total);

 private:
  QWidget* owner_;
  std::optional<ProgressWindow> window_;
  long shownPercent_ = -1;
};

}  // namespace talvikko
