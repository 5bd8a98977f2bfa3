#pragma once
// Undo, cut, copy and paste on a one-line or multi-line edit: the commands of the text edit
// menu and of the clipboard buttons of the address and notes pages.

class QWidget;

namespace talvikko {

// Command ids of the menu "TEXTEDITMENU".
inline constexpr int kCmEditUndo = 24325;
inline constexpr int kCmEditCut = 24320;
inline constexpr int kCmEditCopy = 24321;
inline constexpr int kCmEditPaste = 24322;

// Carries out one of the four commands on the edit; false (doing nothing) when the widget is
// no edit or the id none of the commands.
bool RunEditCommand(QWidget* edit, int command);

}  // namespace talvikko
