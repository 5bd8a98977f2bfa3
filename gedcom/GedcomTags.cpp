#include "gedcom/GedcomTags.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Codepage.h"

namespace talvikko {
namespace {

// Tag n at index n - 1, searched in this order.
constexpr std::array<std::string_view, tag::kLast> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",  "CONC", "PAGE"};

// A tag of three or four characters and its length in one word, its letters in upper case.
constexpr uint64_t TagKey(std::string_view tag) {
  uint64_t key = tag.size();
  for (const char c : tag) key = key << 8 | static_cast<unsigned char>(AsciiUpper(c));
  return key;
}

// Every line's tag is looked up, so the table is hashed: slots of (key, code), code 0 empty,
// found from the key's hash by trying the following slots.
constexpr std::size_t kSlots = 128;
constexpr std::size_t SlotOf(uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 57; }

struct TagSlot {
  uint64_t key = 0;
  int code = 0;
};

constexpr std::array<TagSlot, kSlots> kTagSlots = [] {
  std::array<TagSlot, kSlots> slots{};
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    std::size_t slot = SlotOf(TagKey(kTags[i]));
    while (slots[slot].code != 0) slot = (slot + 1) % kSlots;
    slots[slot] = {TagKey(kTags[i]), static_cast<int>(i) + 1};
  }
  return slots;
}();

constexpr std::array<int, 4> kEventTags = {tag::kBirt, tag::kChr, tag::kDeat, tag::kBuri};

// Meaning m at index m - 1.
constexpr std::array<int, 7> kFreeFieldTags = {tag::kCaus, tag::kNati, tag::kReli, tag::kSsn,
                                               tag::kPhon, tag::kTitl, tag::kEduc};

std::string_view TagName(int code) { return kTags[static_cast<std::size_t>(code - 1)]; }

}  // namespace

int TagCode(std::string_view tag) {
  if (tag.size() < 3 || tag.size() > 4) return tag::kUnknown;
  const uint64_t key = TagKey(tag);
  for (std::size_t slot = SlotOf(key); kTagSlots[slot].code != 0; slot = (slot + 1) % kSlots)
    if (kTagSlots[slot].key == key) return kTagSlots[slot].code;
  return tag::kUnknown;
}

std::string_view EventTag(int event) {
  return event >= 1 && event <= 4 ? TagName(kEventTags[static_cast<std::size_t>(event - 1)]) : "";
}

int EventOfTag(int tagCode) {
  for (std::size_t i = 0; i < kEventTags.size(); ++i)
    if (kEventTags[i] == tagCode) return static_cast<int>(i) + 1;
  return 0;
}

std::string_view FreeFieldTag(int meaning) {
  return meaning >= 1 && meaning <= 7 ? TagName(kFreeFieldTags[static_cast<std::size_t>(meaning - 1)]) : "";
}

int FreeFieldMeaningOfTag(int tagCode) {
  for (std::size_t i = 0; i < kFreeFieldTags.size(); ++i)
    if (kFreeFieldTags[i] == tagCode) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace talvikko
