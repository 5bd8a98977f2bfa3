// The installer as the user meets it: its start values, a complete installation into a new
// folder and over an old one, the folders and files it cannot use, a Program Manager that is
// missing or refuses, and "&Exit".

#include <QLineEdit>
#include <cerrno>
#include <cstring>

#include "tests/installer/InstallerFixture.h"

namespace talvikko::testing {
namespace {

const QString kInstalled = QStringLiteral("Talvikko is now installed");
const QString kLinkFailed = QStringLiteral("Link failed");
const QString kRejected = QStringLiteral("Command rejected");

TEST_F(InstallerTest, StartsWithTalvikInTheHomeFolderAndTheCurrentFolder) {
  InstallerWindow window;
  window.Create();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Installation of Talvikko"));
  EXPECT_EQ(window.ItemAs<QLineEdit>(id::kDestination)->text(), home.Home() + QStringLiteral("/TALVIK"));
  EXPECT_EQ(window.ItemAs<QLineEdit>(id::kSource)->text(), QDir::currentPath());
  // Each field is named by the instruction above it.
  EXPECT_TRUE(window.Item(id::kDestination)->accessibleName().startsWith(QLatin1String("Type new disk and subdirectory")));
  EXPECT_EQ(window.Item(id::kSource)->accessibleName(), QStringLiteral("Type in where to fetch the program from :"));
}

TEST_F(InstallerTest, InstallsEveryFileButItselfAndMakesTheMenuEntry) {
  // The installer's own file under any case, a hidden file and a folder stay behind.
  for (const char* own : {"talvins", "TALVINS.EXE", "Talvins"}) home.Write(dist + QLatin1Char('/') + own, "installer");
  home.Write(dist + QStringLiteral("/.hidden"), "not an ordinary file");
  home.Write(dist + QStringLiteral("/folder/inside"), "not an ordinary file");
  seam.ExpectMessage(kInstalled);
  // The default destination, a folder that does not exist yet (parents are made too).
  ASSERT_TRUE(RunInstaller([&](InstallerWindow& w) { w.ItemAs<QLineEdit>(id::kSource)->setText(dist); }));
  EXPECT_EQ(seam.Beeps(), 1);
  EXPECT_EQ(seam.LastCaption(), QStringLiteral("Installation"));

  const QString destination = home.Home() + QStringLiteral("/TALVIK");
  ASSERT_EQ(Listing(destination), InstalledNames());  // and no temporary file left
  for (const QString& name : InstalledNames()) {
    EXPECT_EQ(home.Read(destination + QLatin1Char('/') + name), home.Read(dist + QLatin1Char('/') + name)) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo(destination + QStringLiteral("/talvik")).isExecutable());

  const QByteArray entry = home.Read(MenuEntry());
  EXPECT_TRUE(entry.contains("\nExec=\"" + destination.toUtf8() + "/talvik\"\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nName=Talvikko\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nIcon=" + destination.toUtf8() + "/talvik.png\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nPath=" + destination.toUtf8() + "\n")) << entry.constData();
  EXPECT_EQ(ValidationErrors(MenuEntry()), QString());
  const QString directory = DesktopMenu::OfUser().DirectoryFile(QStringLiteral("Talvik"));
  EXPECT_TRUE(home.Read(directory).contains("\nName=Talvik\n"));
  EXPECT_EQ(ValidationErrors(directory), QString());
  EXPECT_TRUE(home.Read(DesktopMenu::OfUser().MenuFile(QStringLiteral("Talvik")))
                  .contains("<Filename>" + QFileInfo(MenuEntry()).fileName().toUtf8() + "</Filename>"));
}

TEST_F(InstallerTest, SecondInstallationReplacesTheFiles) {
  const QString destination = home.Path(QStringLiteral("programs/TALVIK"));
  seam.ExpectMessage(kInstalled).ExpectMessage(kInstalled);
  ASSERT_TRUE(Install(destination, dist));
  home.Write(dist + QStringLiteral("/TALVIKEN.html"), "<html><body>newer help</body></html>\n");
  home.WriteProgram(dist + QStringLiteral("/talvik"), QByteArray(kProgram) + "# version 2\n");
  ASSERT_TRUE(Install(destination, dist));
  EXPECT_EQ(Listing(destination), InstalledNames());
  EXPECT_EQ(home.Read(destination + QStringLiteral("/TALVIKEN.html")), "<html><body>newer help</body></html>\n");
  EXPECT_EQ(home.Read(destination + QStringLiteral("/talvik")), QByteArray(kProgram) + "# version 2\n");
  // Still one entry in the menu folder.
  EXPECT_EQ(home.Read(DesktopMenu::OfUser().MenuFile(QStringLiteral("Talvik"))).count("<Filename>"), 1);
}

TEST_F(InstallerTest, FinalSlashesNeitherDoubleNorChangeAnything) {
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  seam.ExpectMessage(kInstalled);
  ASSERT_TRUE(Install(destination + QStringLiteral("/"), dist + QStringLiteral("//")));
  EXPECT_EQ(Listing(destination), InstalledNames());
  EXPECT_TRUE(home.Read(MenuEntry()).contains("\nExec=\"" + destination.toUtf8() + "/talvik\"\n"));
}

TEST_F(InstallerTest, DestinationThatCannotBeMadeIsReportedAndNoEntryMade) {
  home.Write(home.Path(QStringLiteral("a-file")), "in the way");
  const QString destination = home.Path(QStringLiteral("a-file/TALVIK"));
  seam.ExpectMessage(QStringLiteral("The folder cannot be created; Talvikko has not been installed:\n") + destination);
  EXPECT_FALSE(Install(destination, dist));  // the window stays for another try
  EXPECT_EQ(seam.LastCaption(), QStringLiteral("Error"));
  EXPECT_EQ(seam.Beeps(), 1);
  EXPECT_FALSE(MenuMade());
}

TEST_F(InstallerTest, SourceFolderThatCannotBeReadIsReportedAndNoEntryMade) {
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  const QString source = home.Path(QStringLiteral("no-such-folder"));
  seam.ExpectMessage(QStringLiteral("The folder cannot be read; Talvikko has not been installed:\n") + source);
  EXPECT_FALSE(Install(destination, source));
  EXPECT_FALSE(MenuMade());
}

TEST_F(InstallerTest, FileThatCannotBeCopiedIsReportedAndNoEntryMade) {
  // A folder in the place of the help file: no copy can be renamed over it.
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  QDir().mkpath(destination + QStringLiteral("/TALVIKEN.html/in-the-way"));
  seam.ExpectMessage(QStringLiteral("The file cannot be copied; Talvikko has not been installed:\n") + dist +
                     QStringLiteral("/TALVIKEN.html\n") + QString::fromLocal8Bit(std::strerror(EISDIR)));
  EXPECT_FALSE(Install(destination, dist));
  EXPECT_FALSE(MenuMade());
  EXPECT_EQ(seam.Beeps(), 1);
  // Files copied before it stay, and no half copy is left anywhere.
  for (const QString& name : Listing(destination)) {
    EXPECT_TRUE(InstalledNames().contains(name)) << name.toStdString();
    if (name != QStringLiteral("TALVIKEN.html")) {
      EXPECT_EQ(home.Read(destination + QLatin1Char('/') + name), home.Read(dist + QLatin1Char('/') + name));
    }
  }
}

TEST_F(InstallerTest, NoProgramManagerGivesLinkFailedTwiceAndStillCopies) {
  home.Write(home.Path(QStringLiteral("a-file")), "in the way");
  home.Set("XDG_DATA_HOME", home.Path(QStringLiteral("a-file/data")));
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  seam.ExpectMessage(kLinkFailed).ExpectMessage(kLinkFailed).ExpectMessage(kInstalled);
  ASSERT_TRUE(Install(destination, dist));
  EXPECT_EQ(Listing(destination), InstalledNames());
  EXPECT_FALSE(QFileInfo::exists(home.ConfigHome() + QStringLiteral("/menus")));
}

TEST_F(InstallerTest, RefusedCommandsGiveCommandRejected) {
  // The menu file cannot be written, so the folder cannot be made, and without a folder the
  // item has nowhere to go.
  home.Write(home.Path(QStringLiteral("a-file")), "in the way");
  home.Set("XDG_CONFIG_HOME", home.Path(QStringLiteral("a-file/config")));
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  // The acknowledgements arrive while the last message is open.
  seam.ExpectMessage(kInstalled).ExpectMessage(kRejected).ExpectMessage(kRejected);
  ASSERT_TRUE(Install(destination, dist));
  EXPECT_EQ(seam.LastCaption(), QStringLiteral("Error"));
  EXPECT_EQ(Listing(destination), InstalledNames());
  EXPECT_FALSE(QFileInfo::exists(MenuEntry()));
}

// A Program Manager of the test's own, which notes what the installer says to it.
class ListeningProgramManager : public QWidget {
 public:
  std::vector<std::string> initiates;  // "service/topic" of each initiate
  std::vector<std::string> commands;   // the text of each execute
  std::vector<WindowHandle> clients;   // who sent each execute
  int terminates = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != MessageEvent::EventType()) return QWidget::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    const auto param = static_cast<uint32_t>(m->lParam);
    if (m->message == dde::kInitiate) {
      initiates.push_back(GlobalGetAtomName(LowWord(param)) + "/" + GlobalGetAtomName(HighWord(param)));
      SendMessage(WindowOfHandle(m->wParam), dde::kAck, HandleOf(this),
                  MakeLong(GlobalAddAtom("progman"), GlobalAddAtom("progman")));
    } else if (m->message == dde::kExecute) {
      commands.emplace_back(GlobalLock(HighWord(param)));
      GlobalUnlock(HighWord(param));
      clients.push_back(m->wParam);
      PostMessage(WindowOfHandle(m->wParam), dde::kAck, HandleOf(this), MakeLong(dde::kAckPositive, HighWord(param)));
    } else if (m->message == dde::kTerminate) {
      ++terminates;
      EXPECT_EQ(commands.size(), 2u) << "the terminate comes after the commands";
    }
    m->handled = true;
    return true;
  }
};

TEST_F(InstallerTest, SaysItsTwoCommandsToTheProgramManagerAndEndsTheConversation) {
  // Only the test's Program Manager answers: the stand-in has no folder to write.
  home.Write(home.Path(QStringLiteral("a-file")), "in the way");
  home.Set("XDG_DATA_HOME", home.Path(QStringLiteral("a-file/data")));
  ListeningProgramManager listener;
  DdeClient witness;  // any other top-level window
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  seam.ExpectMessage(kInstalled);
  ASSERT_TRUE(Install(destination, dist));
  EXPECT_EQ(listener.initiates, std::vector<std::string>{"progman/progman"});  // the second command reuses the link
  EXPECT_EQ(listener.commands, (std::vector<std::string>{"[creategroup(Talvik)]",
                                                         "[additem(" + destination.toStdString() + "/talvik,\"Talvikko\")]"}));
  ASSERT_EQ(listener.clients.size(), 2u);
  EXPECT_EQ(listener.clients[0], listener.clients[1]);
  EXPECT_EQ(listener.terminates, 1);
  // Only the initiate goes to every window.
  ASSERT_EQ(witness.received.size(), 1u);
  EXPECT_EQ(witness.received[0].message, dde::kInitiate);
}

TEST_F(InstallerTest, ExitClosesAtOnceAndTouchesNothing) {
  DdeClient witness;
  const QString destination = home.Path(QStringLiteral("TALVIK"));
  for (const auto& leave : std::vector<std::function<void(InstallerWindow&)>>{
           [](InstallerWindow& w) { w.Press(id::kExit); },
           [](InstallerWindow& w) { w.close(); },  // the close box
       }) {
    InstallerWindow window;
    window.Create();
    window.ItemAs<QLineEdit>(id::kDestination)->setText(destination);
    window.ItemAs<QLineEdit>(id::kSource)->setText(dist);
    leave(window);
    DeliverPostedMessages();
    EXPECT_FALSE(window.isVisible());
  }
  EXPECT_FALSE(QFileInfo::exists(destination));
  EXPECT_FALSE(MenuMade());
  EXPECT_TRUE(witness.received.empty());
  EXPECT_TRUE(seam.Log().empty());
}

}  // namespace
}  // namespace talvikko::testing
