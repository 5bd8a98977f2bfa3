#pragma once
// The dialog a date field opens when its text does not fit the date format: the user keeps
// the text as it is ("&Accept") or corrects it until it fits ("&Fixed-Ok").

#include <QWidget>

#include "dates/DateCheck.h"
#include "dialogkit/DialogBase.h"

namespace talvikko {

class DateErrorDialog : public DialogBase {
  Q_OBJECT
 public:
  // How the dialog was closed: Fixed-Ok with a text that fits, Accept, or cancelled.
  static constexpr int kFixed = 0;
  static constexpr int kAccepted = 1;

  // check holds the failed check; Fixed-Ok checks again in it, so after the dialog its text is
  // the one the user last submitted and its result the normalized form or that text.
  DateErrorDialog(QWidget* parent, DateCheck& check, const DateRules& rules);

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  DateCheck& check_;
  const DateRules& rules_;
};

}  // namespace talvikko
