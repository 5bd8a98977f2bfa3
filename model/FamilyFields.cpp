/*
 * Turns a field code into a call of the matching setter. The kind of value is not checked: a text
 * given for a number code stores 0, and a number given for a text code stores an empty text.
 */
#include "model/Family.h"

namespace talvikko {

bool SetFamilyField(Family& family, int code, FieldValue value) {
  using namespace familyfield;
  const std::string_view text = value.text();
  switch (code) {
    case kHusband: family.SetHusbandNumber(value.number()); break;
    case kWife: family.SetWifeNumber(value.number()); break;
    case kNumber: family.SetNumber(value.number()); break;
    // A full family still gives true, since false means an unknown code.
    case kChild: family.AppendChild(value.number()); break;
    case kMarriageDate: family.SetMarriageDate(text); break;
    case kMarriagePlace: family.SetMarriagePlace(text); break;
    case kMarriageQuality: family.marriage().SetQuality(text); break;
    case kMarriageSource: family.marriage().source.Set(text); break;
    case kMarriageSourceLine: family.marriage().source.Append(text); break;
    case kDivorceDate: family.SetDivorceDate(text); break;
    default: return false;
  }
  return true;
}

}  // namespace talvikko
