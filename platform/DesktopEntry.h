#pragma once
// Values of freedesktop desktop entries (.desktop and .directory files), written so that a
// desktop reads back exactly the text or program that was meant: no path can add arguments,
// field codes or lines of its own. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace talvikko {

// A text as the value of a key: backslash, line breaks and tabs escaped, a leading blank
// kept. None when the text holds a control character that an entry cannot carry.
std::optional<std::string> DesktopEntryValue(std::string_view text);

// The value of an Exec key that starts exactly this program with no arguments: the path in
// double quotes with its quotes, backquotes, dollars and backslashes escaped, each "%"
// doubled, and the whole then escaped as a value. None as for DesktopEntryValue.
std::optional<std::string> DesktopExecValue(std::string_view programPath);

}  // namespace talvikko
