/*
 * Escapes text in two layers: a program path is first quoted for Exec, then escaped like any other
 * value.
 */
#include "platform/DesktopEntry.h"

namespace talvikko {

std::optional<std::string> DesktopEntryValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case ' ':
        out += i == 0 ? "\\s" : " ";  // a reader trims blanks after the "="
        break;
      default:
        // Compared as unsigned, so that UTF-8 bytes from 0x80 up pass.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        out += c;
    }
  }
  return out;
}

std::optional<std::string> DesktopExecValue(std::string_view programPath) {
  std::string quoted = "\"";
  for (const char c : programPath) {
    // One backslash in the path ends as four: quoting makes two, value escaping doubles both.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  return DesktopEntryValue(quoted);
}

}  // namespace talvikko
