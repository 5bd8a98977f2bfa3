#pragma once
// The descendant sheet: a person followed by his or her descendants, each indented by
// generation with a "*" for every generation above and a "." before every further line, with
// the data the data flags choose.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakeDescendantSheetLayout();

}  // namespace talvikko
