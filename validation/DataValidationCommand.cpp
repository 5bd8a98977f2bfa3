/*
 * Refuses while a printout window is open, before the printouts state that the listing is started
 * in can be touched, and opens the window only if StartValidationListing returns true.
 */
#include "validation/DataValidationCommand.h"

#include "model/UserPrompts.h"
#include "printouts/PrintoutWindow.h"
#include "printouts/ValidationListing.h"
#include "shell/Application.h"
#include "shell/Messages.h"

namespace talvikko {

void RunDataValidation(QWidget* owner, App& app) {
  PrintoutsState& printouts = app.printouts();
  if (printouts.windowOpen) {
    ShowMessage(msg::kOnePrintoutWindow, true, owner);
    return;
  }
  if (!StartValidationListing(printouts, app.db(), app.settings().dateFormat, app.state().dateRules)) {
    ShowMessage(msg::kNoBadData, true, owner);
    return;
  }
  OpenPrintoutWindow(owner, app);
}

}  // namespace talvikko
