#include "trees/TreeBoundMessage.h"

#include <string>

#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "trees/TreeBuild.h"

namespace talvikko {

void ShowTreeBoundMessage(QWidget* owner, int generations) {
  const std::string text = LoadText(text_id::kTreeTooLarge) + std::to_string(kMaxTreeBoxes) +
                           LoadText(text_id::kTreeShownWith) + std::to_string(generations) +
                           LoadText(text_id::kTreeGenerations);
  Seam().MessageBox(owner, FromAnsi(text), FromAnsi(LoadText2(text_id::kMessageCaption)), MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace talvikko
