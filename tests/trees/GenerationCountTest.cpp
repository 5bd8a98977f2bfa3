// Reading the tree setup's generation count: an unsigned number with spaces around it, or none.

#include "trees/GenerationCount.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace talvikko::test {
namespace {

// Passes one text per case to GenerationCount and compares the result with the expected optional,
// in which none stands for a refused text and differs from a count of 0.
struct CountCase {
  const char* text;
  std::optional<uint16_t> count;
  // Without this a failing case would not show its text; the quotes make empty and blank input
  // visible.
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class GenerationCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(GenerationCountTest, ReadsAnUnsignedNumberOrNone) {
  EXPECT_EQ(GenerationCount(GetParam().text), GetParam().count);
}

// 65535 is the largest uint16_t, so 65536 must give none and not wrap to 0.
INSTANTIATE_TEST_SUITE_P(Texts, GenerationCountTest,
                         ::testing::Values(CountCase{"99", 99}, CountCase{"0", 0}, CountCase{"  12 ", 12},
                                           CountCase{"65535", 65535}, CountCase{"65536", std::nullopt},
                                           CountCase{"", std::nullopt}, CountCase{"   ", std::nullopt},
                                           CountCase{"abc", std::nullopt}, CountCase{"9x", std::nullopt},
                                           CountCase{"1 2", std::nullopt}, CountCase{"-3", std::nullopt},
                                           CountCase{"+3", std::nullopt}));

}  // namespace
}  // namespace talvikko::test
