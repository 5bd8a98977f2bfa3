#pragma once
// The word a tree window or a tree print window gives when its tree was cut to the most
// boxes a tree holds: how many generations it shows instead.

class QWidget;

namespace talvikko {

// generations counts as the tree setup's "Max. generations :" does for that window.
void ShowTreeBoundMessage(QWidget* owner, int generations);

}  // namespace talvikko
