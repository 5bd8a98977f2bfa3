#pragma once
// Texts at the screen boundary: records hold Windows ANSI bytes, Qt shows Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace talvikko {

QString FromAnsi(std::string_view ansi);
// By the code page's one rule (AnsiComposer): characters without a Windows ANSI form become
// their base letter or "?"; `replaced`, when given, grows by how many did.
std::string ToAnsi(const QString& text, int* replaced = nullptr);

// File names are not record texts: they cross the boundary as the file system's bytes.
QString FromFileName(std::string_view path);
std::string ToFileName(const QString& path);

}  // namespace talvikko
