#pragma once
// The questions and messages of the record operations asked over one window — the family
// relations dialog — rather than over the main window, so that they stand over the dialog the
// user is working in and hand the focus back to it.

#include "model/UserPrompts.h"

class QWidget;

namespace talvikko {

class App;

class OwnedPrompts : public UserPrompts {
 public:
  OwnedPrompts(App& app, QWidget* owner) : app_(app), owner_(owner) {}

  void Beep() override;
  void ShowMessage(int k, bool beep) override;
  bool UseMarriage(const Family& family) override;
  // The file questions are the application's.
  std::optional<std::string> ChooseFileToOpen(std::string_view pattern) override;
  std::optional<std::string> ChooseFileToSave(std::string_view pattern, std::string_view initial) override;
  bool AskSaveChanges() override;

 private:
  App& app_;
  QWidget* owner_;
};

}  // namespace talvikko
