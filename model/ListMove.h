#pragma once
// Moving an entry of a person's marriage list or a family's child list one step, as the
// arrows of the family relations dialog do.

#include <optional>

namespace talvikko {

inline constexpr int kMoveUp = 1;
inline constexpr int kMoveDown = 2;

// The position the entry at `position` (1-based) swaps with, or none: a list of one entry,
// the first entry upwards, the last downwards and a position outside 1..count do not move.
inline std::optional<int> MovePartner(int position, int direction, int count) {
  if (count <= 1 || position < 1 || position > count) return std::nullopt;
  if (direction == kMoveUp && position != 1) return position - 1;
  if (direction == kMoveDown && position != count) return position + 1;
  return std::nullopt;
}

}  // namespace talvikko
