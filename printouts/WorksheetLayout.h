#pragma once
// The worksheet: a person sheet to be filled in by hand, at one and a half times the line
// spacing, with a ruled blank wherever a datum is missing and blanks down to the bottom of its
// last page. The ten blank worksheets are worksheets of a person without any data.

#include <memory>

#include "printouts/PageLayout.h"

namespace talvikko {

std::unique_ptr<PageLayout> MakeWorksheetLayout();

}  // namespace talvikko
