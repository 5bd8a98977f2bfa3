/*
 * Shows numbered messages and ready-made ANSI texts; both end in ShowInformation, so the caption,
 * icon and button are set in one place.
 */
#include "shell/Messages.h"

#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

void ShowMessage(int k, bool beep, QWidget* owner) {
  if (beep) Seam().Beep();
  ShowInformation(LoadText(text_id::kMessageBase + k), owner);
}

void ShowInformation(std::string_view text, QWidget* owner) {
  Seam().MessageBox(owner, FromAnsi(text), FromAnsi(LoadText2(text_id::kMessageCaption)), MessageIcon::Information,
                    MessageButtons::Ok);
}

}  // namespace talvikko
