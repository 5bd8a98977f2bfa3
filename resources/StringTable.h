#pragma once
// The numbered texts of the program (its string table), in Windows ANSI bytes.
// Every text a window, dialog, printout or message shows by number comes from here.

#include <string>

namespace talvikko {

// The text with this number, or "" when the table has none. Texts are at most 119 characters.
std::string LoadText(int number);

// The program keeps a second text buffer so that a caption can live beside a text of the
// first one; texts are values here, so this gives the same text as LoadText.
inline std::string LoadText2(int number) { return LoadText(number); }

// Whether the table holds a text with this number.
bool HasText(int number);

}  // namespace talvikko
