/*
 * Keeps zeroed blocks in one process-wide table and hands out slot numbers as handles. Locking and
 * unlocking move a count that GlobalFree checks before it empties the slot. The first empty slot
 * is reused, so a freed handle may soon name another block.
 */
#include "platform/GlobalMemory.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace talvikko {
namespace {

struct Block {
  std::unique_ptr<char[]> bytes;  // null: the slot is free
  std::size_t size = 0;
  int locks = 0;
};

// Handle h names slot h - 1; handle 0 is "no block".
constexpr std::size_t kMaxBlocks = 0xFFFF;

std::vector<Block>& Blocks() {
  static std::vector<Block> blocks;
  return blocks;
}

// The returned pointer holds only until the table grows. The block's bytes are a separate
// allocation, so a locked address survives that growth.
Block* BlockOf(GlobalHandle handle) {
  auto& blocks = Blocks();
  if (handle == 0 || handle > blocks.size()) return nullptr;
  Block& b = blocks[handle - 1];
  return b.bytes ? &b : nullptr;
}

}  // namespace

GlobalHandle GlobalAlloc(std::size_t bytes) {
  auto& blocks = Blocks();
  auto slot = std::find_if(blocks.begin(), blocks.end(), [](const Block& b) { return !b.bytes; });
  // One more slot would need handle 65536, which wraps to 0 in 16 bits.
  if (slot == blocks.end() && blocks.size() == kMaxBlocks) return 0;
  // Size 0 still gets one byte, while the recorded size stays 0. With nothrow, a failed allocation
  // gives null and so handle 0.
  std::unique_ptr<char[]> memory(new (std::nothrow) char[std::max<std::size_t>(bytes, 1)]());
  if (!memory) return 0;
  if (slot == blocks.end()) slot = blocks.insert(blocks.end(), Block{});
  *slot = Block{std::move(memory), bytes, 0};
  return static_cast<GlobalHandle>(slot - blocks.begin() + 1);
}

char* GlobalLock(GlobalHandle handle) {
  Block* b = BlockOf(handle);
  if (!b) return nullptr;
  ++b->locks;
  return b->bytes.get();
}

bool GlobalUnlock(GlobalHandle handle) {
  Block* b = BlockOf(handle);
  // The count never drops below zero. After two locks, the first unlock returns true and the
  // second false.
  if (!b || b->locks == 0) return false;
  return --b->locks > 0;
}

GlobalHandle GlobalFree(GlobalHandle handle) {
  Block* b = BlockOf(handle);
  if (!b || b->locks > 0) return handle;
  *b = Block{};
  return 0;
}

std::size_t GlobalSize(GlobalHandle handle) {
  const Block* b = BlockOf(handle);
  return b ? b->size : 0;
}

std::size_t GlobalBlocksInUse() {
  const auto& blocks = Blocks();
  return static_cast<std::size_t>(std::count_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.bytes != nullptr; }));
}

}  // namespace talvikko
