#pragma once
// Statics and read-only edits that the program paints itself with PaintControl, their own id
// as frame code, in the dialog's font: a name in the spouse selection, the display fields of
// the printout window and the import result.

#include "dialogkit/OwnControl.h"

namespace talvikko {

class PaintedText : public OwnControl {
  Q_OBJECT
 public:
  // textLength: the size of the text buffer, so at most textLength - 1 characters are kept
  // (0: no limit).
  PaintedText(QWidget* parent, const ControlTemplate& t, int textLength = 0);

  void SetText(std::string_view ansi) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Describe();

  int textLength_;
};

// Attached to a static of the dialog resource.
class PaintedStatic : public PaintedText {
  Q_OBJECT
 public:
  using PaintedText::PaintedText;
};

// Attached to an edit of the dialog resource; it shows its text and takes no input.
class PaintedEdit : public PaintedText {
  Q_OBJECT
 public:
  using PaintedText::PaintedText;
};

}  // namespace talvikko
