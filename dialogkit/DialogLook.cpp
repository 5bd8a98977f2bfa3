/*
 * Holds the brushes and bitmaps that dialogs share, loading pattern bitmaps only on demand.
 */
#include "dialogkit/DialogLook.h"

#include <algorithm>
#include <string>

#include "platform/Bitmaps.h"
#include "platform/Fonts.h"
#include "platform/QtDeviceContext.h"

namespace talvikko {

DialogLook::DialogLook() : strip_(LoadBitmap("custcbit1")) {
  // Without the strip bitmap the background falls back to plain light gray.
  background_ = strip_.isNull() ? QBrush(ToQColor(kLightGray)) : QBrush(strip_.copy(0, 0, 8, 8));
}

std::optional<QBrush> DialogLook::PatternBrush(int n) {
  if (n < 1 || n > 24) return std::nullopt;
  auto& slot = patterns_[static_cast<std::size_t>(n - 1)];
  // The slot counts as filled even if the bitmap came back null, so each pattern is loaded at most
  // once.
  if (!slot) slot = LoadBitmap("PAT" + std::to_string(n));
  return QBrush(*slot);
}

int DialogLook::LoadedPatterns() const {
  return static_cast<int>(std::count_if(patterns_.begin(), patterns_.end(), [](const auto& p) { return p.has_value(); }));
}

QBrush DialogLook::PaletteBrush(int n) { return QBrush(ToQColor(PaletteColour(n))); }

LogFont DialogLogFont(const QFont& dialogFont) { return LogFontFromFont(dialogFont, LogFont::Make(0, 400, "ARIAL")); }

DialogLook& SharedLook() {
  // Built on the first call, which must come after the Qt application object exists because the
  // look holds pixmaps.
  static DialogLook look;
  return look;
}

}  // namespace talvikko
