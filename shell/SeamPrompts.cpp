#include "shell/SeamPrompts.h"

#include "dialogkit/DialogBase.h"
#include "platform/FileDialogs.h"
#include "platform/ModalSeam.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "shell/UseMarriageDialog.h"

namespace talvikko {
QWidget* SeamPrompts::Owner() const { return owner_ ? owner_.data() : app_.mainWindow(); }

void SeamPrompts::Beep() { Seam().Beep(); }

void SeamPrompts::ShowMessage(int k, bool beep) { talvikko::ShowMessage(k, beep, Owner()); }

bool SeamPrompts::UseMarriage(const Family& family) { return RunUseMarriage(Owner(), app_, family) == 0; }

std::optional<std::string> SeamPrompts::ChooseFileToOpen(std::string_view pattern) {
  return AskOpenFileName(Owner(), pattern);
}

std::optional<std::string> SeamPrompts::ChooseFileToSave(std::string_view pattern, std::string_view initial) {
  return AskSaveFileName(Owner(), pattern, initial);
}

bool SeamPrompts::AskSaveChanges() {
  DialogBase question(Owner(), "SAVEQUESTION");
  return question.Execute() == 1;
}

}  // namespace talvikko
