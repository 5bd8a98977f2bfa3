// Shared memory blocks: zeroed memory behind a handle, reached only while locked, freed only
// when unlocked, and handles that name no block refused everywhere.

#include "platform/GlobalMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace talvikko {
namespace {

TEST(GlobalMemory, BlockHoldsWhatWasWrittenUntilFreed) {
  // The count covers blocks from elsewhere in the process too, so the test compares with this
  // starting value instead of with zero.
  const std::size_t before = GlobalBlocksInUse();
  const GlobalHandle h = GlobalAlloc(16);
  ASSERT_NE(h, 0);
  EXPECT_EQ(GlobalSize(h), 16u);
  char* p = GlobalLock(h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::memcmp(p, "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
  // Eleven bytes are the ten characters and the closing null, which EXPECT_STREQ relies on below.
  std::memcpy(p, "[reload()]", 11);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_STREQ(GlobalLock(h), "[reload()]");
  GlobalUnlock(h);
  EXPECT_EQ(GlobalBlocksInUse(), before + 1);
  EXPECT_EQ(GlobalFree(h), 0);
  EXPECT_EQ(GlobalBlocksInUse(), before);
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalSize(h), 0u);
}

TEST(GlobalMemory, LockedBlockCannotBeFreed) {
  const GlobalHandle h = GlobalAlloc(4);
  ASSERT_NE(GlobalLock(h), nullptr);
  ASSERT_NE(GlobalLock(h), nullptr);
  // Locks are counted, so two locks need two unlocks. GlobalFree hands back the handle when it
  // refuses and 0 when it succeeds; GlobalUnlock tells whether a lock remains.
  EXPECT_EQ(GlobalFree(h), h);
  EXPECT_TRUE(GlobalUnlock(h));   // still locked once
  EXPECT_EQ(GlobalFree(h), h);
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_EQ(GlobalFree(h), 0);
}

TEST(GlobalMemory, HandlesOfNoBlockAreRefused) {
  const GlobalHandle freed = GlobalAlloc(1);
  GlobalFree(freed);
  // For handle 0 a refused free returns 0 as well, so that result alone does not tell it from a
  // success.
  for (const GlobalHandle none : {GlobalHandle{0}, freed, GlobalHandle{0xFFFF}}) {
    EXPECT_EQ(GlobalLock(none), nullptr) << none;
    EXPECT_FALSE(GlobalUnlock(none)) << none;
    EXPECT_EQ(GlobalFree(none), none) << none;
  }
}

TEST(GlobalMemory, EmptyBlockStillHasAHandle) {
  const GlobalHandle h = GlobalAlloc(0);
  ASSERT_NE(h, 0);
  // A size of 0 is also what a freed handle reports, so the check that the handle is not 0 is what
  // proves the block exists.
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(GlobalFree(h), 0);
}

}  // namespace
}  // namespace talvikko
