/*
 * Holds a person as header words, events and text slots, and moves them to and from the stream.
 * Each of the three has a fixed part and an overflow part for records longer than the usual size.
 * Writing and reading must keep the same order: header, event blocks, event texts, slot entries,
 * slot texts.
 */
#include "model/Person.h"

#include <algorithm>

namespace talvikko {
namespace {

// Counts read from a file are checked against the bytes present before storage is made.
bool CountFits(ObjectReader& in, int count, int minimum, std::size_t bytesEach) {
  // A negative count fails the first test and so never reaches the cast. The minimum also keeps
  // the later subtractions from going below zero: a header shorter than kHeaderWords is refused
  // before the resize.
  if (count < minimum || static_cast<std::size_t>(count) * bytesEach > in.remaining()) {
    in.Fail();
    return false;
  }
  return true;
}

}  // namespace

Person::Person(int16_t number) {
  header_[kNumberWord] = number;
  header_[kSexWord] = 1;
  header_[kSlotCountWord] = kSlots;
  header_[kEventCountWord] = kEvents;
}

int16_t Person::Marriage(int i) const {
  // A position outside 1 to kMaxMarriages reads as 0, the same as a free one.
  return (i >= 1 && i <= kMaxMarriages) ? header_[kFirstMarriageWord + i - 1] : 0;
}

void Person::SetMarriage(int i, int16_t family) {
  if (i >= 1 && i <= kMaxMarriages) header_[kFirstMarriageWord + i - 1] = family;
}

std::array<int16_t, kMaxMarriages> Person::Marriages() const {
  std::array<int16_t, kMaxMarriages> families{};
  // The cap keeps the index inside the array whatever the count says; unused places stay 0.
  const int count = std::min<int>(marriageCount(), kMaxMarriages);
  for (int i = 1; i <= count; ++i) families[static_cast<std::size_t>(i - 1)] = Marriage(i);
  return families;
}

// Runs twice for each write, first to count the bytes and then to store them, so both passes must
// produce the same calls.
template <class Out>
void Person::WriteFields(Out& out) const {
  out.Int16(static_cast<int16_t>(headerLength()));
  out.Words(header_);
  out.Words(moreHeader_);
  ForEach(events_, moreEvents_, [&](const EventRecord& event) { event.WriteBlock(out); });
  ForEach(events_, moreEvents_, [&](const EventRecord& event) { event.WriteTexts(out); });
  ForEach(slots_, moreSlots_, [&](const TextSlot& slot) { slot.WriteEntry(out); });
  ForEach(slots_, moreSlots_, [&](const TextSlot& slot) { slot.WriteText(out); });
}

// Flattened, so that the run's write position stays in a register instead of being stored and
// loaded again around every byte written through it.
[[gnu::flatten]] void Person::Write(ObjectWriter& out) const {
  out.Run([this](auto& fields) { WriteFields(fields); });
}

std::unique_ptr<Person> Person::Read(ObjectReader& in) {
  auto person = std::make_unique<Person>(0);
  const int headerLength = in.Int16();
  if (!CountFits(in, headerLength, kHeaderWords, 2)) return nullptr;
  for (int16_t& word : person->header_) word = in.Int16();
  person->moreHeader_.resize(static_cast<std::size_t>(headerLength - kHeaderWords));
  for (int16_t& word : person->moreHeader_) word = in.Int16();

  // The marriage positions are a fixed part of the header, so a larger count could not be stored
  // and is refused as bad content.
  if (person->marriageCount() < 0 || person->marriageCount() > kMaxMarriages) {
    in.Fail();
    return nullptr;
  }
  const int eventCount = person->header_[kEventCountWord];
  if (!CountFits(in, eventCount, kEvents, EventRecord::kStreamSize)) return nullptr;
  // Storage comes before the loops, which reach the events beyond kEvents through the same
  // Event(i).
  person->moreEvents_.resize(static_cast<std::size_t>(eventCount - kEvents));
  for (int i = 1; i <= eventCount; ++i) person->Event(i).ReadBlock(in);
  for (int i = 1; i <= eventCount; ++i) person->Event(i).ReadTexts(in);

  const int slotCount = person->header_[kSlotCountWord];
  if (!CountFits(in, slotCount, kSlots, TextSlot::kEntrySize)) return nullptr;
  person->moreSlots_.resize(static_cast<std::size_t>(slotCount - kSlots));
  for (int i = 1; i <= slotCount; ++i) person->Slot(i).ReadEntry(in);
  for (int i = 1; i <= slotCount; ++i) person->Slot(i).ReadText(in);

  // One test covers the reads above, since after a failure they only give zeros or nothing.
  if (in.failed()) return nullptr;
  return person;
}

}  // namespace talvikko
