#pragma once
// The person data list: persons one after another, each with its name and the data the data
// flags choose, continued over the pages.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakePersonListLayout();

}  // namespace talvikko
