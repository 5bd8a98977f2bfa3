#pragma once
// Texts at the screen boundary: records hold Windows ANSI bytes, Qt shows Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace talvikko {

QString FromAnsi(std::string_view ansi);
// Characters without a Windows ANSI form become "?".
std::string ToAnsi(const QString& text);

}  // namespace talvikko
