#pragma once
// A group of image radio buttons (ids first to last) on a group box of the dialog, often a
// hidden one. Choosing a button checks it, unchecks the others and tells the dialog which one
// was chosen: the group box's id with the chosen button's id as notification code.

#include "dialogkit/OwnControl.h"

namespace talvikko {

class RadioGroup : public OwnControl {
  Q_OBJECT
 public:
  RadioGroup(QWidget* parent, const ControlTemplate& t, int firstRadioId, int lastRadioId);

  void SelectionChanged(int radioId);
  bool Holds(int radioId) const { return radioId >= first_ && radioId <= last_; }

 protected:
  // A light-gray field with a sunken frame; the group box's caption is not drawn.
  void paintEvent(QPaintEvent* e) override;

 private:
  int first_;
  int last_;
};

}  // namespace talvikko
