/*
 * Puts a yes/no question to the user and reduces the answer to a bool: any result but Yes keeps
 * the edits.
 */
#include "entry/DiscardQuestion.h"

#include "platform/Messages.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"

namespace talvikko {

bool MayDiscardEdits(QWidget* owner, int questionText, int captionText) {
  return Seam().MessageBox(owner, FromAnsi(LoadText(questionText)), FromAnsi(LoadText(captionText)),
                           MessageIcon::Question, MessageButtons::YesNo) == kIdYes;
}

}  // namespace talvikko
