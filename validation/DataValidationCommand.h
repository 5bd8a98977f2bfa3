#pragma once
// The main menu's data validation: it looks through the whole database at once and shows the
// findings in the printout window as the validation listing, or says that nothing was found.

class QWidget;

namespace talvikko {

class App;

// While a printout window is open, it says that only one can be; the window it opens is the
// owner's.
void RunDataValidation(QWidget* owner, App& app);

}  // namespace talvikko
