#pragma once
// The three trees of a proband, numbered as the tree setup dialog, its captions and the
// per-kind flag sets of the settings count them.

#include <cstdint>

namespace talvikko {

enum class TreeKind : int16_t { Ancestor = 1, Descendant = 2, Combination = 3 };

// What a box stands for in its tree: an ancestor, a descendant, or the proband of a
// combination tree, who has both.
enum class NodeKind : int16_t { Ancestor = 1, Descendant = 2, CombinationProband = 3 };

}  // namespace talvikko
