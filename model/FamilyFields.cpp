#include "model/Family.h"

namespace talvikko {

bool SetFamilyField(Family& family, int code, FieldValue value) {
  const std::string_view text = value.text();
  switch (code) {
    case 1: family.SetHusbandNumber(value.number()); break;
    case 2: family.SetWifeNumber(value.number()); break;
    case 4: family.SetNumber(value.number()); break;
    case 5: family.AppendChild(value.number()); break;
    case 30: family.SetMarriageDate(text); break;
    case 31: family.SetMarriagePlace(text); break;
    case 32: family.marriage().SetQuality(text); break;
    case 33: family.marriage().source.Set(text); break;
    case 34: family.marriage().source.Append(text); break;
    case 35: family.SetDivorceDate(text); break;
    default: return false;
  }
  return true;
}

}  // namespace talvikko
