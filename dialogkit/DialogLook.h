#pragma once
// The shared drawing resources of all dialogs: the control strip "custcbit1" (background
// pattern and the check box and radio button images), the dialog background brush made from
// its top-left 8 × 8 pixels, and the table of the 24 pattern brushes "PAT1" ... "PAT24".
// They are prepared once at start-up and live until the program ends.

#include <QBrush>
#include <QPixmap>
#include <array>
#include <optional>

#include "platform/LogFont.h"

class QFont;

namespace talvikko {

class DialogLook {
 public:
  // Clears the pattern table and makes the background brush from the control strip.
  DialogLook();

  const QPixmap& ControlStrip() const { return strip_; }
  const QBrush& BackgroundBrush() const { return background_; }

  // A pattern brush of bitmap "PATn" for n in 1-24, loading the bitmap the first time it is
  // asked for; none for any other n.
  std::optional<QBrush> PatternBrush(int n);
  // How many pattern bitmaps have been loaded so far.
  int LoadedPatterns() const;

  // A solid brush of default-palette entry n.
  static QBrush PaletteBrush(int n);

 private:
  QPixmap strip_;
  QBrush background_;
  std::array<std::optional<QPixmap>, 24> patterns_;
};

// The description of a dialog's font that the painted controls select (its character height).
LogFont DialogLogFont(const QFont& dialogFont);

// The look the program's dialogs use (prepared at start-up, or at first use).
DialogLook& SharedLook();

}  // namespace talvikko
