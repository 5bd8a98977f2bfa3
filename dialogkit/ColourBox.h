#pragma once
// A small marker on a static of a dialog: the frame of its id around a field of one palette
// colour when on, dark gray when off (the person dialog marks its current page with them).
// Screen readers hear the colour shown.

#include "dialogkit/OwnControl.h"

namespace talvikko {

class ColourBox : public OwnControl {
  Q_OBJECT
 public:
  ColourBox(QWidget* parent, const ControlTemplate& t, int colourEntry);

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // The palette entry shown: the box's colour when on, dark gray when off.
  int ShownColour() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int colourEntry_;
  bool on_ = false;
};

}  // namespace talvikko
