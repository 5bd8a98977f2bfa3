/*
 * Stores one value in a person, chosen by a numeric field code. Codes inside a range are turned
 * into a slot or event number first, and the rest go to a switch of single fields. The result
 * tells whether the code was known, not whether the value was stored: a seventh marriage or a text
 * too long for its slot still gives true.
 */
#include "model/Person.h"

namespace talvikko {

bool SetPersonField(Person& person, int code, FieldValue value) {
  using namespace field;
  const std::string_view text = value.text();
  // The slot or event of a code in the range that starts after base, or 0.
  auto in = [code](int base, int count) { return code > base && code <= base + count ? code - base : 0; };
  if (const int slot = in(kSlot, Person::kSlots)) {
    person.Slot(slot).Set(text);
  } else if (const int event = in(kEventDate, Person::kEvents)) {
    person.Event(event).SetDate(text);
  } else if (const int event = in(kEventQuality, Person::kEvents)) {
    person.Event(event).SetQuality(text);
  } else if (const int event = in(kEventPlace, Person::kEvents)) {
    person.Event(event).place.Set(text);
  } else if (const int event = in(kEventSource, Person::kEvents)) {
    person.Event(event).source.Set(text);
  } else if (const int event = in(kEventSourceLine, Person::kEvents)) {
    person.Event(event).source.Append(text);
  } else {
    switch (code) {
      case kNumber: person.SetNumber(value.number()); break;
      case kSex: person.SetSex(value.character() == 'M' ? 1 : 0); break;
      case kParentFamily: person.SetParentFamily(value.number()); break;
      case kNextMarriage:
        // The import lists a person's families in the order of the file, each after the
        // ones already there.
        if (person.marriageCount() < kMaxMarriages) {
          const int position = person.marriageCount() + 1;
          person.SetMarriage(position, value.number());
          person.SetMarriageCount(static_cast<int16_t>(position));
        }
        break;
      case kAddressLine: person.Slot(kSlotAddress).Append(text); break;
      case kNotesLine: person.Slot(kSlotNotes).Append(text); break;
      case kAdoptiveFather: person.SetAdoptiveFatherNumber(value.number()); break;
      case kAdoptiveMother: person.SetAdoptiveMotherNumber(value.number()); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace talvikko
