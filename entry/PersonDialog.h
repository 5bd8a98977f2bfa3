#pragma once
// The person data dialog: where persons are created, edited and erased, run modally from the
// main menu with no person shown.

class QWidget;

namespace talvikko {

class App;

void RunPersonDialog(QWidget* parent, App& app);

}  // namespace talvikko
