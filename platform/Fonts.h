#pragma once
// Fonts from LOGFONT records: a font of that pixel height (a negative height is the character
// height), weight, italic, underline, strike-out and face. "ARIAL" is drawn in the
// metric-compatible Liberation Sans.

#include <QFont>

#include "platform/LogFont.h"

class QPaintDevice;

namespace talvikko {

// The font for a description, in pixels of the given device (the screen when none).
QFont FontFromLogFont(const LogFont& font, const QPaintDevice* device = nullptr);
// A description of a Qt font (the font dialog's answer), its height as a character height.
LogFont LogFontFromFont(const QFont& font, const LogFont& base);
// The family that stands in for a face name of the original window system.
QString FamilyForFace(std::string_view face);

}  // namespace talvikko
