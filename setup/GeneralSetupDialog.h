#pragma once
// The general setup: the user's preferences on six pages, one shown at a time and chosen with
// the page buttons, and the fonts of printed trees and printouts. What the pages show is
// written into the settings when the dialog closes, however it closes, so there is no Cancel;
// Reset brings back every installation value. The profile file is written with the next
// save question, as always.

#include <array>

#include "dialogkit/DialogBase.h"
#include "platform/LogFont.h"

class QWidget;

namespace talvikko {

class App;
class SetupPage;

class GeneralSetupDialog : public DialogBase {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 6;

  GeneralSetupDialog(QWidget* parent, App& app);

  // Page 1-6: Open/Save, Person data, List sorting, Import/Export, Date format, Window-opening.
  SetupPage& Page(int page) const { return *pages_.at(static_cast<std::size_t>(page - 1)); }
  int currentPage() const { return page_; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  void ShowPage(int page);
  // Every page stores its values, the fonts are taken into the settings, and the dialog ends;
  // after Reset the installation values replace them all.
  void Close(int result, bool reset);

  App& app_;
  std::array<SetupPage*, kPageCount> pages_{};
  int page_ = 1;
  LogFont treePrintFont_;
  LogFont printoutFont_;
};

// Main menu, "&General setup...".
void RunGeneralSetup(QWidget* parent, App& app);

}  // namespace talvikko
