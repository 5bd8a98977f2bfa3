/*
 * Keeps a counted table of names in one static vector, where an atom is the slot's index plus
 * 0xC000. Adding raises the count of a known name, or else takes the first free slot, or else
 * grows the table. A slot stays in place when its count falls to zero, so the atoms of the other
 * names keep their meaning.
 */
#include "platform/Atoms.h"

#include <algorithm>
#include <vector>

#include "platform/Codepage.h"

namespace talvikko {
namespace {

// String atoms are numbered from 0xC000 up, as in the window system.
constexpr Atom kFirstAtom = 0xC000;
constexpr std::size_t kMaxNameLength = 255;
// 0x10000 - 0xC000 gives 16384 slots, so the last atom is 0xFFFF and still fits 16 bits.
constexpr std::size_t kTableSize = 0x10000 - kFirstAtom;

struct Entry {
  std::string name;
  int count = 0;  // 0: the slot is free
};

std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  return table;
}

// Null for a number below 0xC000, past the table or on a free slot. The pointer holds only until
// the table grows.
Entry* EntryOf(Atom atom) {
  if (atom < kFirstAtom) return nullptr;
  const std::size_t index = atom - kFirstAtom;
  auto& table = Table();
  return index < table.size() && table[index].count > 0 ? &table[index] : nullptr;
}

}  // namespace

Atom GlobalFindAtom(std::string_view name) {
  const auto& table = Table();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].count > 0 && AsciiSameWord(table[i].name, name)) return static_cast<Atom>(kFirstAtom + i);
  }
  return 0;
}

Atom GlobalAddAtom(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return 0;
  if (const Atom known = GlobalFindAtom(name)) {
    ++EntryOf(known)->count;
    return known;
  }
  auto& table = Table();
  auto slot = std::find_if(table.begin(), table.end(), [](const Entry& e) { return e.count == 0; });
  if (slot == table.end()) {
    if (table.size() == kTableSize) return 0;
    slot = table.insert(table.end(), Entry{});
  }
  *slot = Entry{std::string(name), 1};
  return static_cast<Atom>(kFirstAtom + (slot - table.begin()));
}

Atom GlobalDeleteAtom(Atom atom) {
  Entry* e = EntryOf(atom);
  if (!e) return atom;
  if (--e->count == 0) e->name.clear();
  return 0;
}

std::string GlobalGetAtomName(Atom atom) {
  const Entry* e = EntryOf(atom);
  return e ? e->name : std::string();
}

std::size_t GlobalAtomsInUse() {
  const auto& table = Table();
  return static_cast<std::size_t>(std::count_if(table.begin(), table.end(), [](const Entry& e) { return e.count > 0; }));
}

}  // namespace talvikko
