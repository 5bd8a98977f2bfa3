/*
 * Intersects rectangles and looks up the twenty default palette entries as a colour or a spoken
 * name, from two tables that must keep the same order because both are indexed by entry number.
 */
#include "platform/DeviceContext.h"

#include <algorithm>

namespace talvikko {

Rect Rect::Intersection(const Rect& o) const {
  // Rectangles that only share an edge do not meet: (0, 0, 10, 10) and (10, 0, 20, 10) give the
  // all-zero rectangle, not a zero-width one at x = 10.
  if (!Intersects(o)) return {};
  return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

Colour PaletteColour(int entry) {
  static constexpr Colour kPalette[20] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  if (entry < 0 || entry >= 20) return kBlack;
  return kPalette[entry];
}

std::string_view PaletteColourName(int entry) {
  static constexpr std::string_view kNames[20] = {
      "black",      "dark red",    "dark green", "olive",  "dark blue", "purple",  "teal",
      "light gray", "pale green",  "sky blue",   "cream",  "medium gray", "dark gray", "red",
      "green",      "yellow",      "blue",       "magenta", "cyan",     "white"};
  if (entry < 0 || entry >= 20) return kNames[0];
  return kNames[entry];
}

}  // namespace talvikko
