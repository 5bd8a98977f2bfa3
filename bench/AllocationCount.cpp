/*
 * Sends global new and delete through Take and Give, which keep an atomic total of heap bytes
 * whose peak is reported relative to the last reset.
 */
#include "AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace talvikko::bench {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> atReset{0};

void* Take(std::size_t size) {
  // malloc(0) may return null, which would pass for exhausted memory.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  // Counts the usable size, not the requested one, because Give can ask for it again from the
  // pointer alone.
  const std::size_t now = held += malloc_usable_size(p);
  std::size_t old = peak.load();
  // A failed exchange reloads old, so the loop ends once another thread's peak is as high.
  while (now > old && !peak.compare_exchange_weak(old, now)) {
  }
  return p;
}

void Give(void* p) {
  if (p == nullptr) return;
  held -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void ResetPeakBytes() {
  atReset = held.load();
  peak = held.load();
}

std::size_t PeakBytesSinceReset() { return peak - atReset; }

}  // namespace talvikko::bench

void* operator new(std::size_t size) { return talvikko::bench::Take(size); }
void* operator new[](std::size_t size) { return talvikko::bench::Take(size); }
void operator delete(void* p) noexcept { talvikko::bench::Give(p); }
void operator delete[](void* p) noexcept { talvikko::bench::Give(p); }
void operator delete(void* p, std::size_t) noexcept { talvikko::bench::Give(p); }
void operator delete[](void* p, std::size_t) noexcept { talvikko::bench::Give(p); }
