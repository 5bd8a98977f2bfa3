#include "entry/PersonPage.h"

#include "entry/ClipboardCommands.h"

namespace talvikko {
namespace {

// The clipboard buttons of the address and notes pages.
constexpr int kCutButton = 102;
constexpr int kCopyButton = 103;
constexpr int kPasteButton = 104;

}  // namespace

void PersonPage::OnCommand(int id, int notifyCode, uint32_t param) {
  namespace te = menu_id::text_edit;
  static constexpr int kClipboardCommand[] = {te::kCut, te::kCopy, te::kPaste};
  if (id >= kCutButton && id <= kPasteButton && Item(kTextField)) {
    RunEditCommand(Item(kTextField), kClipboardCommand[id - kCutButton]);
    return;
  }
  DialogPage::OnCommand(id, notifyCode, param);
}

}  // namespace talvikko
