/*
 * Answers the core's questions to the user by opening message boxes, file dialogs and small
 * dialogs, and turns their results into the plain values the core expects. Each question asks
 * Owner() for its parent window.
 */
#include "shell/SeamPrompts.h"

#include "dialogkit/DialogBase.h"
#include "platform/FileDialogs.h"
#include "platform/ModalSeam.h"
#include "resources/ids/ShellIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "shell/UseMarriageDialog.h"

namespace talvikko {
namespace {

// SAVEQUESTION: each of its three buttons ends it with its own id.
class SaveQuestion : public DialogBase {
 public:
  explicit SaveQuestion(QWidget* owner) : DialogBase(owner, "SAVEQUESTION") {}

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override {
    // No is ended here; the other buttons are left to the base class.
    if (id == ctl::savequestion::kNo) {
      EndDialog(id);
    } else {
      DialogBase::OnCommand(id, notifyCode, param);
    }
  }
};

}  // namespace
// Looked up at each call, because the prompts are created before the main window is registered.
QWidget* SeamPrompts::Owner() const { return owner_ ? owner_.data() : app_.mainWindow(); }

void SeamPrompts::Beep() { Seam().Beep(); }

// The qualified name is needed, as the plain one would find this member instead of the free
// function.
void SeamPrompts::ShowMessage(int k, bool beep) { talvikko::ShowMessage(k, beep, Owner()); }

bool SeamPrompts::UseMarriage(const Family& family) { return RunUseMarriage(Owner(), app_, family) == 0; }

std::optional<std::string> SeamPrompts::ChooseFileToOpen(std::string_view pattern) {
  return AskOpenFileName(Owner(), pattern);
}

std::optional<std::string> SeamPrompts::ChooseFileToSave(std::string_view pattern, std::string_view initial) {
  return AskSaveFileName(Owner(), pattern, initial);
}

SaveAnswer SeamPrompts::AskSaveChanges() {
  SaveQuestion question(Owner());
  switch (question.Execute()) {
    case ctl::savequestion::kYes: return SaveAnswer::kYes;
    case ctl::savequestion::kNo: return SaveAnswer::kNo;
    // Any result other than Yes or No counts as Cancel, so changes are given up only on an
    // explicit No.
    default: return SaveAnswer::kCancel;
  }
}

}  // namespace talvikko
