#pragma once
// ANSEL (ANSI Z39.47), the character set of many GEDCOM files, to Windows ANSI. ANSEL writes
// a letter's diacritics before the letter; a letter with one diacritic becomes the
// precomposed ANSI letter (acute + e gives é). A letter whose diacritics have no ANSI form
// together, a diacritic with nothing after it, and a special letter or byte without an ANSI
// form all become "?", one for the whole letter with its diacritics. The non-sort marks and
// joiners, which show nothing, are left out.

#include <string>
#include <string_view>

namespace talvikko {

std::string AnselToAnsi(std::string_view ansel);

}  // namespace talvikko
