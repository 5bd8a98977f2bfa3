#pragma once
// The question a data entry dialog (person, marriage data, source) asks before Escape or its
// close box throws away what the user typed: whether to discard it (Yes) or go on editing (No).

class QWidget;

namespace talvikko {

// True when the edits may go: the user answered Yes.
bool MayDiscardEdits(QWidget* owner, int questionText, int captionText);

}  // namespace talvikko
