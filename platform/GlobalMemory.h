#pragma once
// Shared memory blocks known by a 16-bit handle. One window allocates a block, hands its
// handle to another in a message and frees it when the other says it is done with it; the
// DDE conversation passes its command texts this way. A block is reached only while it is
// locked, and a locked block cannot be freed, so no pointer outlives its memory.

#include <cstddef>
#include <cstdint>

namespace talvikko {

using GlobalHandle = uint16_t;

// A new block of this many bytes, all zero; 0 when none can be made.
GlobalHandle GlobalAlloc(std::size_t bytes);
// The block's memory, its lock count raised by one; nullptr for no block.
char* GlobalLock(GlobalHandle handle);
// Lowers the lock count; whether the block is still locked.
bool GlobalUnlock(GlobalHandle handle);
// Frees an unlocked block: 0 when it did, the handle itself when there is no such block or
// it is locked.
GlobalHandle GlobalFree(GlobalHandle handle);
// The block's size in bytes, 0 for no block.
std::size_t GlobalSize(GlobalHandle handle);
// How many blocks exist.
std::size_t GlobalBlocksInUse();

}  // namespace talvikko
