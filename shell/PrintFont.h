#pragma once
// The choice of a print font (the tree print font, the printout font): the font dialog for a
// font description held in the printer's pixels.

class QWidget;

namespace talvikko {

class App;
struct LogFont;

// The font dialog shows the font at its height divided by the font size factor, and the
// chosen font's height is multiplied by it again. True when a font was chosen; cancelling
// leaves the font as it was.
bool ChoosePrintFont(LogFont& font, QWidget* owner, App& app);

}  // namespace talvikko
