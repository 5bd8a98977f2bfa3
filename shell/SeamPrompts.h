#pragma once
// The core's questions and messages put to the user through the modal seam: messages,
// beeps, file dialogs and the save question, owned by the main window.

#include <QPointer>
#include <QWidget>

#include "model/UserPrompts.h"

namespace talvikko {

class App;

class SeamPrompts : public UserPrompts {
 public:
  explicit SeamPrompts(App& app) : app_(app) {}

  void Beep() override;
  void ShowMessage(int k, bool beep) override;
  bool UseMarriage(const Family& family) override;
  std::optional<std::string> ChooseFileToOpen(std::string_view pattern) override;
  std::optional<std::string> ChooseFileToSave(std::string_view pattern, std::string_view initial) override;
  bool AskSaveChanges() override;

 private:
  App& app_;
};

}  // namespace talvikko
