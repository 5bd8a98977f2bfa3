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

}  // namespace talvikko
