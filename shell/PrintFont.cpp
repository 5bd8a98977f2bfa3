/*
 * Lets the user choose a print font, converting its height for the dialog and back.
 */
#include "shell/PrintFont.h"

#include <cmath>
#include <optional>

#include "platform/LogFont.h"
#include "platform/ModalSeam.h"
#include "shell/Application.h"

namespace talvikko {

bool ChoosePrintFont(LogFont& font, QWidget* owner, App& app) {
  // A factor of zero or less cannot be divided by, so heights then pass unscaled.
  const double factor = app.fontSizeFactor() > 0 ? app.fontSizeFactor() : 1.0;
  LogFont shown = font;
  // With a factor of 4, a height of 48 is shown as 12.
  shown.height = static_cast<int16_t>(std::lround(font.height / factor));
  const std::optional<LogFont> chosen = Seam().ChooseFont(owner, shown, app.printer().printer());
  if (!chosen) return false;
  font = *chosen;
  font.height = static_cast<int16_t>(std::lround(chosen->height * factor));
  return true;
}

}  // namespace talvikko
