#pragma once
// The date conversion dialog: the user chooses the format the dates are in and the one they
// are to get, and Start rewrites every date of the database. A date that does not fit waits in
// the dialog's date field, to be kept as it is (Accept) or corrected (Fixed-Ok); Exit leaves
// at any moment with every date either converted or as it was. The progress window shows how
// far the walk has come.

#include "dates/DateConversion.h"
#include "dialogkit/DialogBase.h"

class QWidget;

namespace talvikko {

class App;

class DateConversionDialog : public DialogBase {
  Q_OBJECT
 public:
  DateConversionDialog(QWidget* parent, App& app);

  const DateConversion& conversion() const { return conversion_; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  // Runs one stretch of the walk with the progress window, then shows where it ended.
  void Walk(const std::function<DateConversion::State()>& stretch);
  void Show(DateConversion::State state);

  App& app_;
  DateConversion conversion_;
};

// Main menu, "&Date-conversion...".
void RunDateConversion(QWidget* parent, App& app);

}  // namespace talvikko
