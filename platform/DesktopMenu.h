#pragma once
// The user's application menu as freedesktop desktops read it. A menu folder is a
// ".directory" file that gives its name and a menu file that merges it into the
// applications menu; an item is a desktop entry that its folder's menu file lists. The
// files of a folder and its items are named after the folder and the item's title, so
// making either again replaces it.

#include <QString>

namespace talvikko {

struct DesktopMenuItem {
  QString program;        // the absolute path of the program the item starts
  QString title;          // the name the menu shows
  QString icon;           // an icon file, or empty
  QString workingFolder;  // where the program starts
};

class DesktopMenu {
 public:
  // The user's folders: $XDG_DATA_HOME (default ~/.local/share) and $XDG_CONFIG_HOME
  // (default ~/.config).
  static DesktopMenu OfUser();
  DesktopMenu(QString dataHome, QString configHome);

  // Whether entries can be written: the data folder is, or can be made, a writable folder.
  bool Writable() const;

  // Each writes its files whole (or not at all) and says whether it could.
  bool MakeFolder(const QString& folder) const;
  // The folder must exist; its menu file then lists the new item too.
  bool AddItem(const QString& folder, const DesktopMenuItem& item) const;

  QString DirectoryFile(const QString& folder) const;
  QString MenuFile(const QString& folder) const;
  QString EntryFile(const QString& folder, const QString& title) const;

 private:
  bool WriteMenuFile(const QString& folder) const;

  QString dataHome_;
  QString configHome_;
};

}  // namespace talvikko
