#pragma once
// The file-open and file-save dialogs as the program's commands use them, over the modal seam.
// A name typed without an extension gets the dialog's own ("mytree" becomes "mytree.GEN" under
// "*.GEN"); a name with "*" or "?" is a filter: the dialog comes back listing what matches and
// no file is named. Saving over an existing file asks first; "&No" brings the dialog back.
// Paths are handed out as the file system's bytes, ready for the file layer.

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace talvikko {

// The chosen file, or none when the user cancelled. `pattern` is the dialog's file pattern
// ("*.GEN", "*.GED", "*.txt"), `proposed` the name it starts with (a pattern itself, such as
// "*.GED", only opens the dialog in its folder with that filter).
std::optional<std::string> AskOpenFileName(QWidget* owner, std::string_view pattern, std::string_view proposed = {});
std::optional<std::string> AskSaveFileName(QWidget* owner, std::string_view pattern, std::string_view proposed);

// Whether the last part of a path is a file pattern rather than a name.
bool IsFilePattern(std::string_view path);

// Whether a file may be written under the name: nothing is there, or the user answers "&Yes"
// to the question whether to replace what is.
bool MayReplace(QWidget* owner, const std::string& path);

}  // namespace talvikko
