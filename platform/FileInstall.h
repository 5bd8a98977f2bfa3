#pragma once
// Installing one file into a folder as a setup program must: the file is copied to a
// temporary name in the destination folder and only the complete copy is renamed over the
// file of that name, so a half-copied file never replaces a good one. The copy keeps the
// source's permissions (a program stays executable).

#include <QString>

namespace talvikko {

struct InstallResult {
  bool ok = false;
  QString reason;  // what went wrong, in the system's words, when not ok
};

InstallResult InstallFile(const QString& fileName, const QString& sourceFolder, const QString& destinationFolder);

}  // namespace talvikko
