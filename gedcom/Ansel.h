#pragma once
// ANSEL (ANSI Z39.47), the character set of many GEDCOM files, to Windows ANSI. ANSEL writes
// a letter's diacritics before the letter; the letter with its diacritics goes through the
// code page's one rule (AnsiComposer): the precomposed ANSI letter where there is one (acute
// + e gives é), else its base letter (caron + r gives r) or "?", each such letter counted in
// `replaced`. Diacritics with no letter after them make one "?". The non-sort marks and
// joiners, which show nothing, are left out.
//
// For the screen the same bytes are read as Unicode instead, nothing composed or replaced:
// each letter followed by its diacritics as combining marks, diacritics with no letter after
// them on a no-break space (as a mark standing alone is written), a byte ANSEL leaves
// undefined as U+FFFD.

#include <string>
#include <string_view>

namespace talvikko {

std::string AnselToAnsi(std::string_view ansel, int* replaced = nullptr);
std::u32string AnselToUnicode(std::string_view ansel);

}  // namespace talvikko
