#pragma once
// The printout selection: the dialog of the main menu's "Printouts" in which the user chooses
// the kind of printout, the persons it covers, the data it shows, its sorting and its page
// header. OK opens the printout window; the dialog stays open, so the next printout can be
// chosen once that window is closed. Exit keeps the check boxes' states in the settings.

#include <QPointer>
#include <cstdint>
#include <optional>

#include "dialogkit/DialogBase.h"
#include "printouts/PrintoutWindow.h"

namespace talvikko {

class App;
class PersonPickerCombo;

class PrintoutSelectionDialog : public DialogBase {
  Q_OBJECT
 public:
  PrintoutSelectionDialog(QWidget* parent, App& app);
  ~PrintoutSelectionDialog() override;

  // The printout window this dialog opened, while it is open.
  PrintoutWindow* window() const { return window_; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  void ChangeType(int radioId);
  void Ok();
  void Exit();
  // The checked radio of first..last as its offset from base; none when every one is grayed
  // or unchecked.
  std::optional<int16_t> CheckedRadio(int first, int last, int base) const;
  // The saved check states into the data boxes (first 12) or the header boxes (last 3).
  void ShowSavedStates(int firstBox, int lastBox, int firstEntry, bool enabled);
  void StoreStates(int firstBox, int lastBox, int firstEntry);
  void CloseWindow();

  App& app_;
  PersonPickerCombo* person_ = nullptr;
  QPointer<PrintoutWindow> window_;
  // Whether the current type's row enables the data boxes and the header boxes.
  bool dataEnabled_ = false;
  bool headerEnabled_ = false;
};

}  // namespace talvikko
