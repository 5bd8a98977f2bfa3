#pragma once
// How the person lists and fields show a person: by name, or "????" where there is none.

#include <string>

namespace talvikko {

class Person;

// The person's name (display item 1), or "????" for none.
std::string PersonDisplayText(const Person* person);

}  // namespace talvikko
