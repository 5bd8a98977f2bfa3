#pragma once
// How the marriage dialogs show a family: the husband's and wife's names in two fields and
// the children's names in a list, "????" for a missing person.

namespace talvikko {

class Dialog;
struct Database;
class Family;

// Fills the husband's and the wife's fields and the children's list in family
// order (a list box that sorts by text sorts them itself).
void ShowFamilyMembers(Dialog& dialog, const Database& db, const Family& family);

}  // namespace talvikko
