#pragma once
// The small modal dialogs around marriages and sources: the spouse selection, the marriage data
// of a family and the source of one event. The use-marriage question is the application's
// (shell/UseMarriageDialog.h), since the spouse linking of the records asks it.

class QWidget;

namespace talvikko {

class App;
class EventRecord;
class Family;
class Person;

// Lets the user pick one of the person's marriages: 0 for "None of the listed", k for
// marriage k; Escape and the close box answer 0.
int RunSelectSpouse(QWidget* parent, App& app, const Person& person);

// Edits the family's marriage date and place and its divorce date; "OK" stores all three.
void RunMarriageData(QWidget* parent, App& app, Family& family);

// Edits the source text and the data quality mark of one event; "&Ok" stores what was changed.
void RunSourceDialog(QWidget* parent, App& app, EventRecord& event);

}  // namespace talvikko
