#pragma once
// Global atoms: short names known by a 16-bit number and shared by every window of the
// program. Each name is counted, so every party that adds it deletes it again; the DDE
// conversation names its service and topic this way. Names compare without regard to case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvikko {

using Atom = uint16_t;

// The atom of the name, its count raised by one; 0 for an empty name, a name longer than
// 255 characters, or a full table.
Atom GlobalAddAtom(std::string_view name);
// The atom of the name without changing its count, or 0.
Atom GlobalFindAtom(std::string_view name);
// Lowers the atom's count and forgets the name at zero; 0 when it did, the atom itself when
// there is no such atom.
Atom GlobalDeleteAtom(Atom atom);
// The atom's name as it was first added, or "" for no atom.
std::string GlobalGetAtomName(Atom atom);
// How many names the table holds.
std::size_t GlobalAtomsInUse();

}  // namespace talvikko
