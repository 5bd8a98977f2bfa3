#pragma once
// What the installer tests stand on: a temporary home with the Program Manager stand-in, a
// distribution folder like the one `cmake --install` lays out, and the installer run as the
// user runs it, through the scripted seam.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include "installer/InstallerWindow.h"
#include "platform/Atoms.h"
#include "platform/DesktopMenu.h"
#include "platform/GlobalMemory.h"
#include "platform/ProgramManager.h"
#include "resources/ids/InstallerIds.h"
#include "tests/support/DdeClient.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempHome.h"

namespace talvikko::testing {

namespace id = ctl::mainwin;

// desktop-file-validate (Debian's desktop-file-utils) on an entry: its complaints, empty when
// it accepts the entry.
inline QString ValidationErrors(const QString& path) {
  QProcess validate;
  validate.start(QStringLiteral("desktop-file-validate"), {path});
  if (!validate.waitForFinished()) return QStringLiteral("desktop-file-validate could not be run");
  const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
  if (validate.exitStatus() != QProcess::NormalExit || validate.exitCode() != 0) return output + QStringLiteral(" (failed)");
  return output.contains(QLatin1String("error")) ? output : QString();
}

class InstallerTest : public ::testing::Test {
 protected:
  // The installed program writes how it was started into the file that
  // $TALVIKKO_LAUNCH_MARKER names. It writes beside it first and renames the file into place,
  // so the file never shows up before all of it is written.
  static constexpr const char* kProgram =
      "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > \"$TALVIKKO_LAUNCH_MARKER.part\" && "
      "mv \"$TALVIKKO_LAUNCH_MARKER.part\" \"$TALVIKKO_LAUNCH_MARKER\"\n";

  void SetUp() override {
    atoms = GlobalAtomsInUse();
    blocks = GlobalBlocksInUse();
    dist = home.Path(QStringLiteral("dist"));
    home.WriteProgram(dist + QStringLiteral("/talvik"), kProgram);
    home.Write(dist + QStringLiteral("/TALVIKEN.html"), "<html><body>help</body></html>\n");
    home.Write(dist + QStringLiteral("/talvik.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\0", 12));
    home.Write(dist + QStringLiteral("/talvikko.desktop"), "[Desktop Entry]\nType=Application\nName=Talvikko\nExec=talvik\n");
  }
  void TearDown() override {
    // Every atom and command block of the conversations found its way back.
    EXPECT_EQ(GlobalAtomsInUse(), atoms);
    EXPECT_EQ(GlobalBlocksInUse(), blocks);
  }

  // The files a complete installation leaves in its folder.
  static QStringList InstalledNames() {
    return {QStringLiteral("TALVIKEN.html"), QStringLiteral("talvik"), QStringLiteral("talvik.png"),
            QStringLiteral("talvikko.desktop")};
  }
  // Everything in a folder, hidden files and folders included, by name.
  static QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

  // Opens the installer, lets `type` fill in its fields and presses "&Continue"; then the
  // conversation with the Program Manager runs to its end. Whether the window closed.
  bool RunInstaller(const std::function<void(InstallerWindow&)>& type) {
    InstallerWindow window;
    window.Create();
    type(window);
    window.Press(id::kContinue);
    DeliverPostedMessages();
    return !window.isVisible();
  }
  bool Install(const QString& destination, const QString& source) {
    return RunInstaller([&](InstallerWindow& w) {
      w.ItemAs<QLineEdit>(id::kDestination)->setText(destination);
      w.ItemAs<QLineEdit>(id::kSource)->setText(source);
    });
  }

  QString MenuEntry() const { return DesktopMenu::OfUser().EntryFile(QStringLiteral("Talvik"), QStringLiteral("Talvikko")); }
  bool MenuMade() const {
    return QFileInfo::exists(MenuEntry()) ||
           QFileInfo::exists(DesktopMenu::OfUser().DirectoryFile(QStringLiteral("Talvik")));
  }

  TempHome home;
  ProgramManager progman;
  ScriptedSeam seam;
  QString dist;
  std::size_t atoms = 0, blocks = 0;
};

}  // namespace talvikko::testing
