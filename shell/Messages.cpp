#include "shell/Messages.h"

#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"

namespace talvikko {

void ShowMessage(int k, bool beep, QWidget* owner) {
  if (beep) Seam().Beep();
  Seam().MessageBox(owner, FromAnsi(LoadText(15 + k)), FromAnsi(LoadText2(48)), MessageIcon::Information,
                    MessageButtons::Ok);
}

}  // namespace talvikko
