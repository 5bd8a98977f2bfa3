#pragma once
// The statistics dialog: the user picks one of the four statistics, the persons it counts
// (all, or the ancestors or descendants of a person) and whether it goes to a statistics
// window or to the printout window as a chart. It stays open after OK, so one statistic can
// follow another, and it keeps the statistic computed last, from which its windows paint.

#include <QPointer>
#include <vector>

#include "dialogkit/DialogBase.h"
#include "statistics/StatisticsResults.h"

namespace talvikko {

class App;
class PersonPickerCombo;
class PrintoutWindow;
class StatisticsWindow;

class StatisticsDialog : public DialogBase {
  Q_OBJECT
 public:
  StatisticsDialog(QWidget* parent, App& app);
  ~StatisticsDialog() override;

  const StatisticsResults& results() const { return results_; }
  // The printout window of the chart sent to the printer, while it is open.
  PrintoutWindow* printoutWindow() const;
  // The statistics windows this dialog opened that are still open.
  std::vector<StatisticsWindow*> Windows() const;

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  void KindChanged();
  void Ok();
  void CloseWindows();

  App& app_;
  PersonPickerCombo* person_ = nullptr;
  StatisticsResults results_;
  std::vector<QPointer<StatisticsWindow>> windows_;
  QPointer<PrintoutWindow> printoutWindow_;
};

}  // namespace talvikko
