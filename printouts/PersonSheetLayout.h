#pragma once
// The person sheet: all data of one person on a page of its own, under a frame with the name:
// sex, events, further data, address, notes, parents, adoptive parents and each marriage with
// its children.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakePersonSheetLayout();

}  // namespace talvikko
