#pragma once
// The missing-data list: for every person of the list the name, and below it a two-letter code
// for each datum still empty, each code in a column of its own; page 1 opens with the legend
// of the codes.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakeMissingDataLayout();

}  // namespace talvikko
