#include "platform/DeviceContext.h"

namespace talvikko {

Colour PaletteColour(int entry) {
  static constexpr Colour kPalette[20] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  if (entry < 0 || entry >= 20) return kBlack;
  return kPalette[entry];
}

}  // namespace talvikko
