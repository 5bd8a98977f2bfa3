#pragma once
// What the image check box and the image radio button share: a three-state control (0 off,
// 1 on, 2 grayed) drawn with the images of the control strip, its box as large as the
// dialog font's capitals, its text beside the box. Tab gives it the focus (a click does not),
// a focused control shows a dotted frame round its text, and releasing Space does what a
// click does.

#include <cstddef>

#include "dialogkit/OwnControl.h"

namespace talvikko {

class ImageButton : public OwnControl {
  Q_OBJECT
 public:
  int GetState() const { return state_; }
  virtual void SetState(int v);
  void SetChecked() { SetState(1); }
  void SetUnchecked() { SetState(0); }
  // A grayed control stays grayed.
  void FlipState();
  // What a click does (and Space, and a screen reader's press): a check box flips, a radio
  // button is chosen.
  virtual void Click() = 0;

  // The dialog's data transfer reads and sets the state as it is.
  int CheckState() const override { return state_; }
  void SetCheckState(int state) override { SetState(state); }

  // Side of the box: the height of the dialog font's "ABC" rounded down to an even number,
  // 13 without a dialog font.
  int BoxSize() const;

 protected:
  // firstImage: x of the "off" image in the control strip (the next two follow 13 pixels apart);
  // maxText: how many characters of the text are shown.
  ImageButton(QWidget* parent, const ControlTemplate& t, int firstImage, std::size_t maxText);

  // Changes the state without repainting; screen readers hear of a change.
  void StoreState(int v);
  void paintEvent(QPaintEvent* e) override;
  // Pressing the mouse and double-clicking do nothing; releasing the left button over the
  // control clicks it.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Space acts on release; every other key is the dialog's (Enter, Escape).
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int firstImage_;
  std::size_t maxText_;
  int state_ = 0;
  bool focused_ = false;
};

}  // namespace talvikko
