#pragma once
// PaintControl: how the dialogs of the program paint their statics and edits with thin 3-D
// frames and coloured lines, the frame chosen by the control's id (its frame code).

#include <string_view>

#include "platform/DeviceContext.h"
#include "resources/DialogTemplates.h"

namespace talvikko {

// The frame of a frame code along the edges of rect: -7 red rectangle and -4 black rectangle
// (2-pixel pens), -6 red left edge and -5 red top edge (2 pixels), -3 and 0 none, -2 raised,
// -1 and every positive code sunken.
void DrawControlFrame(DeviceContext& dc, const Rect& rect, int frameCode);

// Paints a control of the kind and style given: an edit (light gray, frame, its text centred
// vertically) or a static (text on light gray, a frame, or a light-gray rectangle with a
// frame). Other kinds are left alone. Returns whether anything was painted.
bool PaintControl(DeviceContext& dc, ControlKind kind, uint32_t style, std::string_view text, const Rect& rect,
                  int frameCode, const LogFont* font);

}  // namespace talvikko
