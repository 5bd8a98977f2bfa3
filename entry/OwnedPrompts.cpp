/*
 * Puts messages and the marriage question over the owner window and passes file and save questions
 * on to the application's prompts.
 */
#include "entry/OwnedPrompts.h"

#include "platform/ModalSeam.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "shell/UseMarriageDialog.h"

namespace talvikko {

namespace {
// Yes is answered as 0, so the result must be compared and not tested as a truth value.
constexpr int kYes = 0;
}  // namespace

void OwnedPrompts::Beep() { Seam().Beep(); }

// Without the namespace the call would find this member itself.
void OwnedPrompts::ShowMessage(int k, bool beep) { talvikko::ShowMessage(k, beep, owner_); }

bool OwnedPrompts::UseMarriage(const Family& family) { return RunUseMarriage(owner_, app_, family) == kYes; }

std::optional<std::string> OwnedPrompts::ChooseFileToOpen(std::string_view pattern) {
  return app_.prompts().ChooseFileToOpen(pattern);
}

std::optional<std::string> OwnedPrompts::ChooseFileToSave(std::string_view pattern, std::string_view initial) {
  return app_.prompts().ChooseFileToSave(pattern, initial);
}

bool OwnedPrompts::AskSaveChanges() { return app_.prompts().AskSaveChanges(); }

}  // namespace talvikko
