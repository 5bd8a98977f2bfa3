#pragma once
// One individual of the database: a header of 16-bit words (number, sex, links to the
// family of birth, to up to six own families and to adoptive parents), ten text slots and
// four events. Records refer to each other only by number. A record read from a file keeps
// whatever counts of header words, slots and events it carries (at least 20, 10 and 4) and
// is written back with them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/EventRecord.h"
#include "model/FieldValue.h"
#include "model/ObjectStream.h"
#include "model/TextSlot.h"

namespace talvikko {

// Text slots, 1-based.
inline constexpr int kSlotName = 1;
inline constexpr int kSlotMaidenName = 2;
inline constexpr int kSlotReserved = 3;
inline constexpr int kSlotOccupation = 4;
inline constexpr int kSlotReference = 5;
inline constexpr int kSlotAddress = 6;
inline constexpr int kSlotNotes = 7;
inline constexpr int kSlotFreeField1 = 8;
inline constexpr int kSlotFreeField2 = 9;
inline constexpr int kSlotFreeField3 = 10;

// Events, 1-based.
inline constexpr int kBirth = 1;
inline constexpr int kChristening = 2;
inline constexpr int kDeath = 3;
inline constexpr int kBurial = 4;

inline constexpr int kMaxMarriages = 6;

class Person final : public Streamable {
 public:
  static constexpr int kHeaderWords = 20;
  static constexpr int kSlots = 10;
  static constexpr int kEvents = 4;

  // A new person: male, no links, no texts, every event with date "" and quality "0".
  explicit Person(int16_t number);

  int16_t number() const { return header_[kNumberWord]; }
  void SetNumber(int16_t number) { header_[kNumberWord] = number; }
  // A deleted person's position holds a placeholder with number 0.
  bool IsPlaceholder() const { return number() == 0; }

  int16_t sex() const { return header_[kSexWord]; }
  void SetSex(int16_t sex) { header_[kSexWord] = sex; }
  bool IsMale() const { return sex() == 1; }

  int16_t parentFamily() const { return header_[kParentFamilyWord]; }
  void SetParentFamily(int16_t family) { header_[kParentFamilyWord] = family; }

  // Positions 1..marriageCount of the marriage list hold the family numbers of the person's
  // own families in display order; later positions hold 0.
  int16_t marriageCount() const { return header_[kMarriageCountWord]; }
  void SetMarriageCount(int16_t count) { header_[kMarriageCountWord] = count; }
  // Family number at position i (1-6); 0 for any other i.
  int16_t Marriage(int i) const;
  void SetMarriage(int i, int16_t family);
  // A copy of positions 1..marriageCount, 0 after them: taking the person out of a family
  // shortens the list, so a walk that does so goes over the copy.
  std::array<int16_t, kMaxMarriages> Marriages() const;

  // A scratch level number of the descendant collection and the coloured person list.
  int16_t generation() const { return header_[kGenerationWord]; }
  void SetGeneration(int16_t generation) { header_[kGenerationWord] = generation; }

  int16_t adoptiveFatherNumber() const { return header_[kAdoptiveFatherWord]; }
  void SetAdoptiveFatherNumber(int16_t n) { header_[kAdoptiveFatherWord] = n; }
  int16_t adoptiveMotherNumber() const { return header_[kAdoptiveMotherWord]; }
  void SetAdoptiveMotherNumber(int16_t n) { header_[kAdoptiveMotherWord] = n; }

  // Slots 1..slotCount and events 1..eventCount (at least 10 and 4).
  TextSlot& Slot(int i) { return Pick(slots_, moreSlots_, i); }
  const TextSlot& Slot(int i) const { return Pick(slots_, moreSlots_, i); }
  EventRecord& Event(int i) { return Pick(events_, moreEvents_, i); }
  const EventRecord& Event(int i) const { return Pick(events_, moreEvents_, i); }
  int slotCount() const { return kSlots + static_cast<int>(moreSlots_.size()); }
  int eventCount() const { return kEvents + static_cast<int>(moreEvents_.size()); }
  int headerLength() const { return kHeaderWords + static_cast<int>(moreHeader_.size()); }

  std::string_view Name() const { return Slot(kSlotName).text(); }
  std::string_view Reference() const { return Slot(kSlotReference).text(); }
  std::string NumberText() const { return std::to_string(number()); }

  static constexpr uint16_t kTypeId = type_id::kPerson;
  uint16_t TypeId() const override { return kTypeId; }
  void Write(ObjectWriter& out) const override;
  // The fields after the type id. A record with fewer than 20 header words, 10 slots or 4
  // events, a negative count, or more than six marriages fails the stream.
  static std::unique_ptr<Person> Read(ObjectReader& in);

  friend bool operator==(const Person& a, const Person& b) {
    return a.header_ == b.header_ && a.moreHeader_ == b.moreHeader_ && a.slots_ == b.slots_ &&
           a.moreSlots_ == b.moreSlots_ && a.events_ == b.events_ && a.moreEvents_ == b.moreEvents_;
  }

 private:
  static constexpr int kNumberWord = 0;
  static constexpr int kSexWord = 1;
  static constexpr int kSlotCountWord = 3;
  static constexpr int kParentFamilyWord = 4;
  static constexpr int kMarriageCountWord = 5;
  static constexpr int kGenerationWord = 7;
  static constexpr int kEventCountWord = 8;
  static constexpr int kAdoptiveFatherWord = 9;
  static constexpr int kAdoptiveMotherWord = 10;
  static constexpr int kFirstMarriageWord = 13;

  // Element i (1-based) of the fixed part, or of the rest that a file carried beyond it.
  template <class T, std::size_t N>
  static T& Pick(std::array<T, N>& fixed, std::vector<T>& more, int i) {
    if (i >= 1 && i <= static_cast<int>(N)) return fixed[static_cast<std::size_t>(i - 1)];
    return more.at(static_cast<std::size_t>(i - 1) - N);
  }
  template <class T, std::size_t N>
  static const T& Pick(const std::array<T, N>& fixed, const std::vector<T>& more, int i) {
    if (i >= 1 && i <= static_cast<int>(N)) return fixed[static_cast<std::size_t>(i - 1)];
    return more.at(static_cast<std::size_t>(i - 1) - N);
  }

  // The fields after the type id, to an ObjectWriter or anything taking the same calls.
  template <class Out>
  void WriteFields(Out& out) const;
  // Every element in order: those of the fixed part, then those a file carried beyond it.
  template <class T, std::size_t N, class Visit>
  static void ForEach(const std::array<T, N>& fixed, const std::vector<T>& more, const Visit& visit) {
    for (const T& element : fixed) visit(element);
    for (const T& element : more) visit(element);
  }

  // The words, slots and events every person has are kept in the record itself, so that
  // reading a person's number, links, name and dates does not go through further pointers;
  // only what a file carried beyond them is kept apart.
  std::array<int16_t, kHeaderWords> header_{};
  std::vector<int16_t> moreHeader_;
  std::array<TextSlot, kSlots> slots_;
  std::vector<TextSlot> moreSlots_;
  std::array<EventRecord, kEvents> events_;
  std::vector<EventRecord> moreEvents_;
};

// Display items 1-26: the numbered data through which trees, printouts, statistics,
// validation and export read a person. With withMark, items 2-9, 12 and 16 get their mark in
// front, but only for a text of at least two characters. An unknown item gives "".
std::string ItemText(const Person& person, int item, bool withMark);
bool HasItem(const Person& person, int item);
// The text of a display item without its mark, as the record holds it.
std::string_view ItemView(const Person& person, int item);

// The display items by name.
namespace display_item {
inline constexpr int kName = 1;
inline constexpr int kBirthDate = 2, kBirthPlace = 3, kChristeningDate = 4, kChristeningPlace = 5,
                     kDeathDate = 6, kDeathPlace = 7, kBurialDate = 8, kBurialPlace = 9;
inline constexpr int kMaidenName = 10, kOccupation = 11, kReference = 12;
inline constexpr int kFreeField1 = 13, kFreeField2 = 14, kFreeField3 = 15;
inline constexpr int kSpouseName = 16, kAddress = 17, kNotes = 18;
}  // namespace display_item

// Sets one datum chosen by field code (the GEDCOM import, the date conversion, the
// dialogs). Returns false, changing nothing, when the code is not one of the table. Dates
// are cut to 15 characters and the quality to 1; code 14 with all six marriage positions
// taken does nothing; a text that would make a slot longer than it can hold is not stored.
bool SetPersonField(Person& person, int code, FieldValue value);

// The field codes of SetPersonField. The text slots and the four events (1 birth ... 4 burial)
// each take a range: a slot's code is kSlot + its slot, an event datum's code the range's
// base + the event.
namespace field {
inline constexpr int kNumber = 1;
inline constexpr int kSex = 2;              // 'M' male, anything else female
inline constexpr int kParentFamily = 5;
inline constexpr int kNextMarriage = 14;    // the family after those already listed
inline constexpr int kSlot = 20;            // 21 name ... 30 free field 3
inline constexpr int kEventDate = 30;       // 31-34
inline constexpr int kEventQuality = 34;    // 35-38
inline constexpr int kEventPlace = 40;      // 41-44
inline constexpr int kAddressLine = 50;     // a further line of the address
inline constexpr int kNotesLine = 51;       // a further line of the notes
inline constexpr int kEventSource = 60;     // 61-64
inline constexpr int kEventSourceLine = 64; // 65-68: a further line of the source
inline constexpr int kAdoptiveFather = 70;
inline constexpr int kAdoptiveMother = 71;
}  // namespace field

// The marriage list. AddMarriage ignores a family already listed and a seventh one.
void AddMarriage(Person& person, int16_t family);
// Removes every position holding the family; the later ones move up.
void DropMarriage(Person& person, int16_t family);

}  // namespace talvikko
