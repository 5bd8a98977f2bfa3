/*
 * Maps a display item number to the place in the person record that holds its text. SourceOf gives
 * the kind of datum and its slot or event number, TextOf fetches the text, and MarkOf supplies the
 * prefix that ItemText may put in front. ItemView and HasItem go through the same mapping without
 * marks, so a one-character text counts as present.
 */
#include <string>

#include "model/Person.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

enum class Part { kNone, kSlot, kDate, kPlace, kSource, kQuality };

struct ItemSource {
  Part part = Part::kNone;
  // Read according to part, and left unused for kNone.
  int index = 0;  // the slot or the event
};

ItemSource SourceOf(int item) {
  switch (item) {
    // Items 1 and 16 read the same slot and differ only in their mark, so for 16 the caller passes
    // the person whose name is to be shown.
    case 1: case 16: return {Part::kSlot, kSlotName};
    case 10: return {Part::kSlot, kSlotMaidenName};
    case 11: return {Part::kSlot, kSlotOccupation};
    case 12: return {Part::kSlot, kSlotReference};
    case 13: return {Part::kSlot, kSlotFreeField1};
    case 14: return {Part::kSlot, kSlotFreeField2};
    case 15: return {Part::kSlot, kSlotFreeField3};
    case 17: return {Part::kSlot, kSlotAddress};
    case 18: return {Part::kSlot, kSlotNotes};
    default: break;
  }
  // Dates and places alternate, two items to an event: 6 is the date and 7 the place of event 3,
  // since both halve to 3.
  if (item >= 2 && item <= 9) return {item % 2 == 0 ? Part::kDate : Part::kPlace, item / 2};
  // Here the odd item comes first: 19 and 20 are source and quality of event 1, and 26 gives (26 -
  // 17) / 2 = 4, the quality of event 4.
  if (item >= 19 && item <= 26) return {item % 2 == 1 ? Part::kSource : Part::kQuality, (item - 17) / 2};
  return {};
}

std::string_view TextOf(const Person& person, ItemSource source) {
  switch (source.part) {
    case Part::kSlot: return person.Slot(source.index).text();
    case Part::kDate: return person.Event(source.index).date();
    case Part::kPlace: return person.Event(source.index).place.text();
    case Part::kSource: return person.Event(source.index).source.text();
    case Part::kQuality: return person.Event(source.index).quality();
    case Part::kNone: break;
  }
  return {};
}

// The christening, burial and spouse marks follow the language of the string table, so they
// are loaded each time; the others are fixed.
std::string MarkOf(int item) {
  switch (item) {
    case 2: case 3: return "\x83 ";
    case 4: case 5: return LoadText(text_id::kChristeningMark);
    case 6: case 7: return "\x86 ";
    case 8: case 9: return LoadText(text_id::kBurialMark);
    case 12: return "r ";
    case 16: return LoadText(text_id::kSpouseMark);
    default: return "";
  }
}

}  // namespace

std::string_view ItemView(const Person& person, int item) { return TextOf(person, SourceOf(item)); }

std::string ItemText(const Person& person, int item, bool withMark) {
  const std::string_view text = ItemView(person, item);
  if (withMark && text.size() > 1) return MarkOf(item).append(text);
  return std::string(text);
}

bool HasItem(const Person& person, int item) { return !ItemView(person, item).empty(); }

}  // namespace talvikko
