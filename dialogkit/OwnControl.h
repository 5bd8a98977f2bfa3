#pragma once
// The common ground of the program's own dialog controls: a plain widget that takes the place
// of a template control (its name and its text) and finds the font of the dialog it belongs to.

#include <QFont>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/Controls.h"

namespace talvikko {

class OwnControl : public QWidget, public ControlBase {
  Q_OBJECT
 public:
  OwnControl(QWidget* parent, const ControlTemplate& t);

  std::string Text() const override { return text_; }
  // Keeps the text and repaints at once, as setting a control's text does.
  void SetText(std::string_view ansi) override;

 protected:
  // The font of the dialog the control belongs to; none outside a dialog.
  const QFont* DialogFontOrNull() const;
  // The font the control writes its text in: its dialog's, or its own outside a dialog.
  QFont TextFont() const;

 private:
  std::string text_;
};

}  // namespace talvikko
