#pragma once
// The title of a printout, as the page header and the printout window's caption show it: the
// start text of the printout type and the persons it covers ("Person-list for ancestors of"
// and the name), at most 81 characters.

#include <cstddef>
#include <string>

namespace talvikko {

struct PrintContext;

inline constexpr std::size_t kMaxPrintoutTitle = 81;

std::string PrintoutTitle(const PrintContext& context);

}  // namespace talvikko
