/*
 * Converts between LogFont records and Qt fonts in both directions. Towards Qt, the face picks the
 * family, the style flags follow, and height and width are then fitted by measuring the font. Back
 * from Qt, the height is written as a negative character height.
 */
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/TextCodec.h"

namespace talvikko {
namespace {

// The metrics of a font in pixels of the device, or of the screen when there is none.
QFontMetricsF MetricsOn(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

}  // namespace

// Compares trimmed and without regard to case; an empty face gives the sans family, and an
// unlisted name passes through in its own spelling.
QString FamilyForFace(std::string_view face) {
  const QString f = FromAnsi(face).trimmed();
  const QString upper = f.toUpper();
  if (upper.isEmpty() || upper == QLatin1String("ARIAL") || upper == QLatin1String("HELV") ||
      upper == QLatin1String("MS SANS SERIF") || upper == QLatin1String("SYSTEM"))
    return QStringLiteral("Liberation Sans");
  if (upper == QLatin1String("TIMES NEW ROMAN") || upper == QLatin1String("TMS RMN"))
    return QStringLiteral("Liberation Serif");
  if (upper == QLatin1String("COURIER NEW") || upper == QLatin1String("COURIER"))
    return QStringLiteral("Liberation Mono");
  return f;
}

QFont FontFromLogFont(const LogFont& lf, const QPaintDevice* device) {
  QFont font(FamilyForFace(lf.Face()));
  font.setStyleStrategy(QFont::PreferOutline);
  // Weight 0 means unspecified and becomes 400; the clamp keeps the range that QFont accepts.
  font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.weight == 0 ? 400 : lf.weight, 1, 1000)));
  font.setItalic(lf.italic != 0);
  font.setUnderline(lf.underline != 0);
  font.setStrikeOut(lf.strikeOut != 0);
  int pixels = 16;  // height 0: the device's usual size
  if (lf.height < 0) {
    pixels = -lf.height;
  } else if (lf.height > 0) {
    // A positive height is the whole cell (ascent + descent); find the character size that fills it.
    QFont probe = font;
    // Measured at 100 pixels, the cell gives the ratio: if ascent and descent make 115, a cell
    // height of 23 needs 23 * 100 / 115 = 20 pixels.
    probe.setPixelSize(100);
    const QFontMetricsF m = MetricsOn(probe, device);
    const double cell = m.ascent() + m.descent();
    pixels = cell > 0 ? static_cast<int>(std::lround(lf.height * 100.0 / cell)) : lf.height;
  }
  font.setPixelSize(std::max(1, pixels));
  // Must follow setPixelSize, since the average width depends on the size. Stretch is a
  // percentage: width 10 over an average of 8 gives 125.
  if (lf.width > 0) {
    const double average = MetricsOn(font, device).averageCharWidth();
    if (average > 0) font.setStretch(std::clamp(static_cast<int>(std::lround(lf.width * 100.0 / average)), 1, 4000));
  }
  return font;
}

// Starting from base keeps the fields not set here, such as charSet and escapement.
LogFont LogFontFromFont(const QFont& font, const LogFont& base) {
  LogFont lf = base;
  // pixelSize() is -1 for a font set in points; 12 points at 96 per inch become 16 pixels.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
  lf.height = static_cast<int16_t>(-std::max(1, pixels));
  lf.width = 0;
  lf.weight = static_cast<int16_t>(font.weight());
  lf.italic = font.italic() ? 1 : 0;
  lf.underline = font.underline() ? 1 : 0;
  lf.strikeOut = font.strikeOut() ? 1 : 0;
  const QString family = font.family();
  lf.SetFace(family == QLatin1String("Liberation Sans") ? std::string("ARIAL") : ToAnsi(family));
  return lf;
}

}  // namespace talvikko
