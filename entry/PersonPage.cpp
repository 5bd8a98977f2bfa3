#include "entry/PersonPage.h"

#include "entry/ClipboardCommands.h"
#include "resources/ids/EntryIds.h"

namespace talvikko {
namespace {

// The text field of the address and notes pages and its clipboard buttons.
constexpr int kTextField = ctl::perseditsub34::kText;
constexpr int kCutButton = ctl::perseditsub34::kCut;
constexpr int kPasteButton = ctl::perseditsub34::kPaste;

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
