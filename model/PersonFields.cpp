#include "model/Person.h"

namespace talvikko {

bool SetPersonField(Person& person, int code, FieldValue value) {
  const std::string_view text = value.text();
  if (code >= 21 && code <= 30) {
    person.Slot(code - 20).Set(text);
  } else if (code >= 31 && code <= 34) {
    person.Event(code - 30).SetDate(text);
  } else if (code >= 35 && code <= 38) {
    person.Event(code - 34).SetQuality(text);
  } else if (code >= 41 && code <= 44) {
    person.Event(code - 40).place.Set(text);
  } else if (code >= 61 && code <= 64) {
    person.Event(code - 60).source.Set(text);
  } else if (code >= 65 && code <= 68) {
    person.Event(code - 64).source.Append(text);
  } else {
    switch (code) {
      case 1: person.SetNumber(value.number()); break;
      case 2: person.SetSex(value.character() == 'M' ? 1 : 0); break;
      case 5: person.SetParentFamily(value.number()); break;
      case 14:
        // The import lists a person's families in the order of the file, each after the
        // ones already there.
        if (person.marriageCount() < kMaxMarriages) {
          const int position = person.marriageCount() + 1;
          person.SetMarriage(position, value.number());
          person.SetMarriageCount(static_cast<int16_t>(position));
        }
        break;
      case 50: person.Slot(kSlotAddress).Append(text); break;
      case 51: person.Slot(kSlotNotes).Append(text); break;
      case 70: person.SetAdoptiveFatherNumber(value.number()); break;
      case 71: person.SetAdoptiveMotherNumber(value.number()); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace talvikko
