#pragma once
// A cross-reference table of the import: the names of the records of one kind (INDI, FAM,
// note or source records) in file order, each name once, so that the k-th record with a name
// of its own makes record k. A record whose name was taken by an earlier one makes none.
//
// Every link of a file is looked up here, so the table is one flat array searched from the
// name's hash on (no allocation per name).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace talvikko {

class CrossReferences {
 public:
  // The name must stay valid while the table is used (it points into the file's text). False,
  // adding nothing, for a name already there.
  bool Add(std::string_view name) {
    if (2 * (count_ + 1) > static_cast<int>(slots_.size())) Grow();
    Slot& slot = SlotOf(slots_, name, Hash(name));
    if (slot.number != 0) return false;
    slot = {Hash(name), ++count_, name};
    return true;
  }

  // The 1-based number of the entry with exactly this name; 0 for none.
  int Find(std::string_view name) const {
    return slots_.empty() ? 0 : SlotOf(slots_, name, Hash(name)).number;
  }

  int count() const { return count_; }

 private:
  struct Slot {
    uint64_t hash = 0;
    int number = 0;  // 0: empty
    std::string_view name;
  };

  // Cross-references are short names: FNV-1a is enough.
  static uint64_t Hash(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325u;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return h;
  }

  // The slot holding the name, or the empty one where it would go.
  template <class Slots>
  static auto SlotOf(Slots& slots, std::string_view name, uint64_t hash) -> decltype(slots[0]) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = (hash ^ hash >> 29) & mask;; i = (i + 1) & mask) {
      auto& slot = slots[i];
      if (slot.number == 0 || (slot.hash == hash && slot.name == name)) return slot;
    }
  }

  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.number != 0) SlotOf(slots_, slot.name, slot.hash) = slot;
  }

  std::vector<Slot> slots_;
  int count_ = 0;
};

}  // namespace talvikko
