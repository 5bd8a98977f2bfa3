/*
 * Turns device capabilities and font heights into the numbers that page geometry is computed from.
 */
#include "printouts/PrintContext.h"

#include <cmath>

namespace talvikko {

int RoundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

void SetPrinterMetrics(PrintContext& context, DeviceContext& printer) {
  context.horizontalSize = printer.DeviceCaps(DeviceCap::HorzSize);
  context.verticalSize = printer.DeviceCaps(DeviceCap::VertSize);
  context.horizontalResolution = printer.DeviceCaps(DeviceCap::HorzRes);
  context.verticalResolution = printer.DeviceCaps(DeviceCap::VertRes);
  // 2000 pixels over 200 mm give 10.0; the cast keeps the fraction that integer division would
  // drop.
  context.ph = context.horizontalSize > 0 ? static_cast<double>(context.horizontalResolution) / context.horizontalSize : 1.0;
  context.pv = context.verticalSize > 0 ? static_cast<double>(context.verticalResolution) / context.verticalSize : 1.0;
}

// A LogFont gives a character height as a negative number, so the minus sign makes the line height
// positive: -50 gives 60.
int PrintLineHeight(const LogFont& printFont) { return RoundHalfAway(-1.2 * printFont.height); }

}  // namespace talvikko
