/*
 * Lets the user pick a statistic, computes it and opens windows on it, one OK after another.
 * Changes of the statistic reach OnCommand as commands of the kind group, and KindChanged then
 * adjusts the scope buttons. Ok reads the buttons, fills results_ and opens either a statistics
 * window or the printout window. The statistics windows refer to this one results_, so a later OK
 * changes what the open ones paint, and they have to be closed before the dialog is gone.
 */
#include "statistics/StatisticsDialog.h"

#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/PersonPickers.h"
#include "dialogkit/RadioGroup.h"
#include "model/UserPrompts.h"
#include "printouts/PrintoutWindow.h"
#include "printouts/StatisticsChartLayout.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/StatisticsIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "statistics/StatisticsWindow.h"

namespace talvikko {
namespace {

namespace id = ctl::stat_select;

constexpr int kPersonTextLength = 80;

}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent, App& app) : DialogBase(parent, "STAT_SELECT"), app_(app) {
  // Modal to the main window only: the statistics windows it opens stay usable while it is open.
  setWindowModality(Qt::WindowModal);
  struct Group {
    int group, first, last;
  };
  for (const Group& g : {Group{id::kKindGroup, id::kChildrenPerMarriage, id::kMonthOfDeath},
                         Group{id::kScopeGroup, id::kAllPersons, id::kDescendantsOf},
                         Group{id::kDestinationGroup, id::kScreen, id::kPrinter}}) {
    // The ids from first to last must be consecutive and, for the kind and the scope, in the order
    // of the enums, because Ok turns a button's position straight into a StatisticKind or
    // StatisticScope.
    auto* group = AttachAs<RadioGroup>(g.group, g.first, g.last);
    for (int button = g.first; button <= g.last; ++button) AttachAs<ImageRadioButton>(button, group);
  }
  person_ = AttachAs<PersonPickerCombo>(id::kPerson, app.state(), kPersonTextLength);
}

StatisticsDialog::~StatisticsDialog() {
  CloseWindows();
  // The chart printed last is this dialog's.
  if (app_.printouts().context.statistics == &results_) app_.printouts().context.statistics = nullptr;
}

void StatisticsDialog::SetupWindow() {
  // Checking the first statistic is a change of the statistic, which sets the scope buttons.
  ItemAs<ImageRadioButton>(id::kChildrenPerMarriage)->SetChecked();
  ItemAs<ImageRadioButton>(id::kScreen)->SetChecked();
}

void StatisticsDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case id::kKindGroup: KindChanged(); return;
    case id::kOk: Ok(); return;
    case id::kExit:
    case ctl::kCancel:
      CloseWindows();
      EndDialog(id);
      return;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kStatistics); return;
    default: DialogBase::OnCommand(id, notifyCode, param);
  }
}

void StatisticsDialog::KindChanged() {
  // Children per marriage counts every family; the other statistics count the persons chosen.
  if (CheckState(id::kChildrenPerMarriage) == 1) {
    // State 2 is not the 1 that means checked, so no scope button counts as chosen and Ok falls
    // back on AllPersons.
    for (int button = id::kAllPersons; button <= id::kDescendantsOf; ++button) SetCheckState(button, 2);
    return;
  }
  // A change to a person statistic starts again from all persons: descendants chosen for the age
  // at death do not carry over to the month of birth.
  for (int button : {id::kAncestorsOf, id::kDescendantsOf}) ItemAs<ImageRadioButton>(button)->SetUnchecked();
  ItemAs<ImageRadioButton>(id::kAllPersons)->SetChecked();
}

void StatisticsDialog::Ok() {
  const auto kind = static_cast<StatisticKind>(CheckedPosition(id::kChildrenPerMarriage, id::kMonthOfDeath));
  const int scopeButton = CheckedPosition(id::kAllPersons, id::kDescendantsOf);
  const auto scope = scopeButton == 0 ? StatisticScope::AllPersons : static_cast<StatisticScope>(scopeButton);
  if (!ComputeStatistic(results_, kind, scope, person_->SelectedPerson(), app_.db(), app_.settings().dateFormat,
                        app_.state().dateRules))
    return;
  if (CheckState(id::kScreen) == 1) {
    windows_.emplace_back(OpenStatisticsWindow(this, app_, results_));
    return;
  }
  // The printout window shows one printout at a time; while one is open, the printer gets
  // nothing more.
  PrintoutsState& printouts = app_.printouts();
  if (printouts.windowOpen) return;
  StartStatisticsChart(printouts, results_);
  printoutWindow_ = OpenPrintoutWindow(this, app_);
  if (printoutWindow_ && results_.total == 0) ShowMessage(msg::kNoDataFulfils, true, nullptr);
}

PrintoutWindow* StatisticsDialog::printoutWindow() const { return printoutWindow_; }

// A window the user has closed deletes itself and leaves a null QPointer behind, which is skipped
// here and stays in windows_ until CloseWindows.
std::vector<StatisticsWindow*> StatisticsDialog::Windows() const {
  std::vector<StatisticsWindow*> open;
  for (const auto& window : windows_) {
    if (window) open.push_back(window);
  }
  return open;
}

// Leaving by a button runs this twice, from OnCommand and from the destructor; the second time
// windows_ is empty.
void StatisticsDialog::CloseWindows() {
  for (StatisticsWindow* window : Windows()) window->close();
  windows_.clear();
  if (printoutWindow_) printoutWindow_->close();
}

}  // namespace talvikko
