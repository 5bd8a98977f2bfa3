#pragma once
// The "speedometer": a small window that shows how far a long task (the GEDCOM import) has
// come, as a red bar and a percentage. Only Step draws; what it drew is kept in an image so
// that the window can show it again when it is uncovered.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string_view>

namespace talvikko {

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  ProgressWindow(QWidget* parent, std::string_view caption, int32_t total);

  void SetTotal(int32_t total);
  // Draws the bar up to value (out of the total) and the percentage.
  void Step(int32_t value);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int32_t total_ = 0;
  double unitsPerPixel_ = 0;
  int barEnd_ = 0;  // x where the red fill ends so far; 0 before the first step
  QImage picture_;
};

}  // namespace talvikko
