#pragma once
// Control ids of the GEDCOM exchange's dialogs.

#include "resources/ids/CommonIds.h"

namespace talvikko::ctl {

// "IMPORT_STATUS", the result of an import.
namespace import_status {
inline constexpr int kPersons = 100;
inline constexpr int kFamilies = 101;
inline constexpr int kUnknownTags = 102;
inline constexpr int kSentBy = 103;
inline constexpr int kReplaced = 104;  // characters the records could not hold
inline constexpr int kUnknownLines = 200;
inline constexpr int kOkButton = 300;
}  // namespace import_status

}  // namespace talvikko::ctl
