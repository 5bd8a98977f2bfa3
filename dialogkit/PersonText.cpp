/*
 * Null is accepted here and gives the fallback text.
 */
#include "dialogkit/PersonText.h"

#include "model/Person.h"

namespace talvikko {

std::string PersonDisplayText(const Person* person) { return person ? ItemText(*person, 1, false) : "????"; }

}  // namespace talvikko
