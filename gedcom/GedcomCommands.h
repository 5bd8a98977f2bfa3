#pragma once
// The File menu's GEDCOM commands: "E&xport..." writes the database as a GEDCOM file,
// "&Import..." replaces the database with the persons and families of one.

#include <string>

class QWidget;

namespace talvikko {

class App;

// Asks for the file ("*.GED") and writes it under the wait cursor; says when it is done, when
// the file cannot be created and when it could not be written completely.
void RunGedcomExport(QWidget* owner, App& app);

// Offers to save changes, asks for the file ("*.GED") and imports it under the wait cursor
// with the gauge, then shows the result window. The database is named after the file (its
// last character "N") and counts as changed, and the windows hear that it was replaced. A
// file that cannot be opened or holds too many records leaves the database as it was; one
// that could not be read to the end keeps what was read, and says so. True when the database
// was replaced.
bool RunGedcomImport(QWidget* owner, App& app);
// The import once the file is chosen, as the command goes on from its file dialog.
bool ImportGedcomFileChosen(QWidget* owner, App& app, const std::string& fileName);

}  // namespace talvikko
