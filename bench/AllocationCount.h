#pragma once
// Counts the bytes a benchmark program holds on the heap, and the most it held since the
// last reset, by replacing the global allocation functions of the program that links it.

#include <cstddef>

namespace talvikko::bench {

// Starts a new peak at the bytes held now.
void ResetPeakBytes();
// The most bytes held at any moment since the last reset, less those held at the reset.
std::size_t PeakBytesSinceReset();

}  // namespace talvikko::bench
