#pragma once
// The use-marriage question (USE_MARRIAGE): shows one family — husband, wife, children in
// alphabetical order, marriage date and place — and asks whether it is the marriage meant. The
// spouse linking of the records asks it through the application's prompts, and the family
// relations dialog when a child is added to a person with several marriages.

class QWidget;

namespace talvikko {

class App;
class Family;

// 0 for "&Yes", 1 for "&No"; Enter without a button, Escape and the close box answer No.
int RunUseMarriage(QWidget* parent, App& app, const Family& family);

}  // namespace talvikko
