#pragma once
// The distances a window lays out and connects its tree with, in layout units (pixels of
// the measuring device). The screen uses fixed pixels, paper millimetres of the printer.

namespace talvikko {

struct TreeMetrics {
  int firstFree;      // next free position of every level before pass 1
  int topMargin;      // next free position of every level before pass 2
  int leftMargin;
  int columnSpacing;
  int bracketGap;     // from a column to the vertical connector line before it
  int stubInset;      // where a stub starts left of its column
  int nameGap;        // between the end of the name and the connector line after it
};

inline constexpr TreeMetrics kTreeWindowMetrics{0, 10, 10, 40, 20, 5, 5};

// 10 mm down for both starting positions, 10 mm across for the margin and the spacing,
// 5 mm across for the bracket gap, each rounded to whole pixels.
TreeMetrics TreePrintMetrics(double pixelsPerMmAcross, double pixelsPerMmDown);

}  // namespace talvikko
