#include "shell/Messages.h"

#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

void ShowMessage(int k, bool beep, QWidget* owner) {
  if (beep) Seam().Beep();
  Seam().MessageBox(owner, FromAnsi(LoadText(text_id::kMessageBase + k)), FromAnsi(LoadText2(text_id::kMessageCaption)), MessageIcon::Information,
                    MessageButtons::Ok);
}

}  // namespace talvikko
