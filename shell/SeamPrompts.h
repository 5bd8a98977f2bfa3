#pragma once
// The core's questions and messages put to the user through the modal seam: messages,
// beeps, the use-marriage question, file dialogs and the save question. They stand over their
// owner window: the main window, unless a dialog asks over itself (the family relations dialog,
// so that its questions come in front of it).

#include <QPointer>
#include <QWidget>

#include "model/UserPrompts.h"

namespace talvikko {

class App;

class SeamPrompts : public UserPrompts {
 public:
  explicit SeamPrompts(App& app, QWidget* owner = nullptr) : app_(app), owner_(owner) {}

  void Beep() override;
  void ShowMessage(int k, bool beep) override;
  bool UseMarriage(const Family& family) override;
  std::optional<std::string> ChooseFileToOpen(std::string_view pattern) override;
  std::optional<std::string> ChooseFileToSave(std::string_view pattern, std::string_view initial) override;
  SaveAnswer AskSaveChanges() override;

 private:
  QWidget* Owner() const;

  App& app_;
  QPointer<QWidget> owner_;
};

}  // namespace talvikko
