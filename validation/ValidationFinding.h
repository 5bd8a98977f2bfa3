#pragma once
// One finding of the data validation: the person or family it is about and the check that
// failed. The subject is held by its number, since the listing that shows the findings may
// stay open while the person dialog erases a record.

#include <cstdint>

namespace talvikko {

struct ValidationFinding {
  int16_t subject = 0;  // a person number when isPerson, else a family number
  bool isPerson = true;
  int16_t code = 0;
  friend bool operator==(const ValidationFinding&, const ValidationFinding&) = default;
};

// The checks of a person, in the order they are made.
namespace person_finding {
inline constexpr int16_t kBirthDate = 1, kChristeningDate = 2, kDeathDate = 3, kBurialDate = 4;
inline constexpr int16_t kEventSequence = 5;
inline constexpr int16_t kVeryHighAge = 6;
inline constexpr int16_t kMarriageSequence = 7;
inline constexpr int16_t kOwnAncestor = 8;
}  // namespace person_finding

// The checks of a family, in the order they are made.
namespace family_finding {
inline constexpr int16_t kHusbandNotMale = 1;
inline constexpr int16_t kWifeNotFemale = 2;
inline constexpr int16_t kMarriageDate = 3;
inline constexpr int16_t kDivorceDate = 4;
inline constexpr int16_t kDivorcedBeforeMarried = 5;
inline constexpr int16_t kChildrenSequence = 6;
}  // namespace family_finding

}  // namespace talvikko
