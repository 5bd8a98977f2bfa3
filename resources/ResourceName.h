#pragma once
// Resource names are compared without regard to case, as the window system does.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace talvikko {

inline bool SameResourceName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace talvikko
