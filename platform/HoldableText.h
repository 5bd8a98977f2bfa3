#pragma once
// What an edit field takes from the user: only characters a record can hold. A character
// typed that the code page has no form of is refused with a beep; text pasted or dropped in
// has such characters replaced by the code page's one rule (AnsiComposer: its base letter,
// else "?"), and the field's dialog says how many were replaced.

#include <QString>

class QWidget;

namespace talvikko {

// Whether every character of typed text is one a record can hold (control characters, which
// the field handles as keys, count as such).
bool TypedTextFits(const QString& typed);

// The text with each character a record cannot hold replaced; `replaced` grows by how many.
QString HoldableText(const QString& text, int& replaced);

// Tells, once the change is done, how many characters of an insertion into the field were
// replaced: an information message owned by the field's window.
void ReportReplacedCharacters(QWidget* field, int replaced);

}  // namespace talvikko
