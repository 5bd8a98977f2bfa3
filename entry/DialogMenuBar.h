#pragma once
// A menu bar for a dialog whose template names a menu resource: the bar stands above the
// dialog's controls, which move down by its height, and its items send their command ids to
// the dialog as any control does.

class QMenuBar;

namespace talvikko {

class Dialog;

// None when the template names no menu or the menu resource does not exist.
QMenuBar* AttachMenuBar(Dialog& dialog);

}  // namespace talvikko
