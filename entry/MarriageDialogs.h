#pragma once
// The four small modal dialogs around marriages and sources: the use-marriage question, the
// spouse selection, the marriage data of a family and the source of one event.

class QWidget;

namespace talvikko {

class App;
class EventRecord;
class Family;
class Person;

// Shows the family and asks whether it is the marriage meant: 0 for "&Yes", 1 for "&No";
// Escape and the close box answer No.
int RunUseMarriage(QWidget* parent, App& app, const Family& family);

// Lets the user pick one of the person's marriages: 0 for "None of the listed", k for
// marriage k; Escape and the close box answer 0.
int RunSelectSpouse(QWidget* parent, App& app, const Person& person);

// Edits the family's marriage date and place and its divorce date; "OK" stores all three.
void RunMarriageData(QWidget* parent, App& app, Family& family);

// Edits the source text and the data quality mark of one event; "&Ok" stores what was changed.
void RunSourceDialog(QWidget* parent, App& app, EventRecord& event);

}  // namespace talvikko
