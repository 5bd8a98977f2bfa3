#pragma once
// PaintControl: how the dialogs of the program paint their statics and edits with thin 3-D
// frames and coloured lines, the frame chosen by the control's id (its frame code).

#include <string_view>

#include "platform/DeviceContext.h"
#include "resources/DialogTemplates.h"

namespace talvikko {

// The frame of a frame code (ctl::frame) along the edges of rect: the red and the black
// rectangle (2-pixel pens), the red left and top edges (2 pixels), none for kNone and 0, raised,
// and sunken for kSunken and every positive code.
void DrawControlFrame(DeviceContext& dc, const Rect& rect, int frameCode);

// Paints a control of the kind and style given: an edit (light gray, frame, its text centred
// vertically) or a static (text on light gray, a frame, or a light-gray rectangle with a
// frame). Other kinds are left alone. Returns whether anything was painted.
bool PaintControl(DeviceContext& dc, ControlKind kind, uint32_t style, std::string_view text, const Rect& rect,
                  int frameCode, const LogFont* font);

}  // namespace talvikko
