#pragma once
// The person index: one line per person with the person numbers of the parents, the spouses
// and the children beside the name, " ." where a parent or one of the six spouses is missing,
// and a warning at the end when some children found no room on their line.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakePersonIndexLayout();

}  // namespace talvikko
