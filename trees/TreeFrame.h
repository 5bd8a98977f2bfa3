#pragma once
// What the tree window and the tree print window have in common as frame windows: the window
// class, the icon and the caption of their tree kind, the button-face background, and their
// place on the screen when they open.

#include "model/Settings.h"
#include "platform/Window.h"
#include "trees/TreeKind.h"

namespace talvikko {

void DressTreeWindow(Window& window, TreeKind kind);

// The frame 10 pixels in from each edge of the screen's free area; maximized when the
// settings open tree windows in full size.
void PlaceTreeWindow(Window& window, const Settings& settings);

}  // namespace talvikko
