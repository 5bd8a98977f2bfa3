#pragma once
// The database file the general setup stores for opening at start-up: the name as typed,
// with ".gen" added when it does not end in it, kept within the 40 characters the settings
// hold.

#include <string>
#include <string_view>

namespace talvikko {

// A name that ends in ".gen" (case ignored) after at least one character keeps its ending as
// typed; any other name (".gen" alone too) gets ".gen". A result longer than 40 characters
// keeps its ending and loses characters from the end of the part before it, so it still names
// a .gen file. Names are file-system bytes: a character of several bytes is never split.
std::string AutoOpenFileName(std::string_view typed);

}  // namespace talvikko
