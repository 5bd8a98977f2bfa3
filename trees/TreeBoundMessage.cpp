/*
 * Joins three texts from the string table around the box bound and the given number of
 * generations, and shows the result as an information message for the owner.
 */
#include "trees/TreeBoundMessage.h"

#include <string>

#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "shell/Messages.h"
#include "trees/TreeBuild.h"

namespace talvikko {

void ShowTreeBoundMessage(QWidget* owner, int generations) {
  const std::string text = LoadText(text_id::kTreeTooLarge) + std::to_string(kMaxTreeBoxes) +
                           LoadText(text_id::kTreeShownWith) + std::to_string(generations) +
                           LoadText(text_id::kTreeGenerations);
  ShowInformation(text, owner);
}

}  // namespace talvikko
