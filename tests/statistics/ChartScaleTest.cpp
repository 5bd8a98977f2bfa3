// The axis maximum and grid step of the statistics charts.

#include "statistics/ChartScale.h"

#include <gtest/gtest.h>

namespace talvikko::test {
namespace {

TEST(ChartScale, TopIsTheLeadingBaseFiveDigitPlusOneAndTheStepAFifth) {
  struct ScaleCase {
    int32_t largest;
    int64_t top, step;
  };
  const ScaleCase cases[] = {
      {37, 50, 10},  {49, 50, 10},    {50, 75, 15},   {36, 50, 10},  {24, 25, 5},  {25, 30, 6},
      {100, 125, 25}, {99, 100, 20},  {124, 125, 25}, {125, 150, 30},
      {5, 6, 1},     {6, 10, 2},      {4, 5, 1},      {8, 10, 2},
      // Tops below 5 would have a step of 0; the grid still steps down by 1.
      {1, 2, 1},     {0, 2, 1},       {-3, 2, 1},
      {2147483647, 2441406250, 488281250},
  };
  for (const ScaleCase& c : cases) {
    const ChartScale s = ChartScaleFor(c.largest);
    EXPECT_EQ(s.top, c.top) << c.largest;
    EXPECT_EQ(s.step, c.step) << c.largest;
  }
}

}  // namespace
}  // namespace talvikko::test
