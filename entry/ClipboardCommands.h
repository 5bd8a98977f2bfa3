#pragma once
// Undo, cut, copy and paste on a one-line or multi-line edit: the commands of the text edit
// menu and of the clipboard buttons of the address and notes pages.

#include "resources/ids/MenuIds.h"

class QWidget;

namespace talvikko {

// Carries out one of the four commands on the edit; false (doing nothing) when the widget is
// no edit or the id none of the commands.
bool RunEditCommand(QWidget* edit, int command);

}  // namespace talvikko
