// The Program Manager stand-in: whom it answers, what its commands make in the user's
// application menu, what it refuses, and that the atoms and blocks of a conversation all
// find their way back.

#include "platform/ProgramManager.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/Codepage.h"
#include "platform/DesktopMenu.h"
#include "tests/support/DdeClient.h"
#include "tests/support/TempHome.h"

namespace talvikko {
namespace {

using testing::DdeClient;
using testing::TempHome;

// A path that cannot become a folder, even for the superuser: it lies under a file.
QString Blocked(const TempHome& home, const QString& name) {
  // Only the last part of the path differs between calls: the plain file that blocks it has the
  // same name in each, so a test can ask for several blocked paths.
  home.Write(home.Path(QStringLiteral("a-file")), "");
  return home.Path(QStringLiteral("a-file/") + name);
}

class ProgramManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    atoms = GlobalAtomsInUse();
    blocks = GlobalBlocksInUse();
    // Expected titles, icon paths and working folders are derived from this path: without a title
    // in the command, for example, the item is called "talvik", after the file.
    program = QDir(home.Home()).filePath(QStringLiteral("TALVIK/talvik"));
    home.WriteProgram(program, "#!/bin/sh\n");
  }
  void TearDown() override {
    EXPECT_EQ(GlobalAtomsInUse(), atoms);
    EXPECT_EQ(GlobalBlocksInUse(), blocks);
  }
  // Asks for the user's menu anew in each call, so the path follows the environment as the test
  // has set it by then.
  QString Entry(const QString& folder, const QString& title) const {
    return DesktopMenu::OfUser().EntryFile(folder, title);
  }

  TempHome home;
  ProgramManager progman;
  DdeClient client;
  QString program;
  std::size_t atoms = 0, blocks = 0;
};

TEST_F(ProgramManagerTest, AnswersProgmanWhateverItsCaseOrAnyService) {
  for (const auto& [service, topic] : std::vector<std::pair<std::string, std::string>>{
           {"progman", "progman"}, {"PROGMAN", "ProgMan"}, {"", ""}, {"progman", ""}}) {
    // A new client for each request, so that the answer to the one before cannot pass for an
    // answer to this one.
    DdeClient c;
    EXPECT_TRUE(c.Initiate(service, topic)) << service << "/" << topic;
    EXPECT_EQ(c.server, HandleOf(&progman));
    // The answer's atoms name the service and topic (in the case they were first added in).
    EXPECT_TRUE(AsciiSameWord(c.answeredService, "progman")) << c.answeredService;
    EXPECT_TRUE(AsciiSameWord(c.answeredTopic, "progman")) << c.answeredTopic;
    // Ends the conversation within the round; one left open could keep atoms in use and fail the
    // comparison in TearDown.
    c.Terminate();
  }
}

// Each request has one right and one wrong name, which shows that both are looked at: a match of
// the service alone or of the topic alone is not enough. No conversation comes about, so there is
// nothing to terminate.
TEST_F(ProgramManagerTest, OtherServicesAndTopicsGetNoAnswer) {
  EXPECT_FALSE(client.Initiate("excel", "progman"));
  EXPECT_FALSE(client.Initiate("progman", "system"));
}

TEST_F(ProgramManagerTest, NoAnswerWithoutAWritableDataFolder) {
  home.Set("XDG_DATA_HOME", Blocked(home, QStringLiteral("data")));
  EXPECT_FALSE(client.Initiate());
}

// Counterpart of the blocked folder above: several missing levels are no reason to refuse, as long
// as they can be created.
TEST_F(ProgramManagerTest, DataFolderThatDoesNotExistYetIsWritable) {
  home.Set("XDG_DATA_HOME", home.Path(QStringLiteral("not/yet/there")));
  EXPECT_TRUE(client.Initiate());
  client.Terminate();
}

TEST_F(ProgramManagerTest, CreateGroupAndAddItemMakeTheMenuFolderAndItsEntry) {
  ASSERT_TRUE(client.Initiate());
  EXPECT_EQ(client.Execute("[creategroup(Talvik)]"), dde::kAckPositive);
  // This command names no folder; the item goes into the one that the previous execute of the same
  // conversation created.
  EXPECT_EQ(client.Execute("[additem(" + program.toStdString() + ",\"Talvikko\")]"), dde::kAckPositive);
  client.Terminate();

  // File names are made of "progman-" and the names in lower case, the item's after the folder's:
  // Talvik and Talvikko give progman-talvik-talvikko.desktop. The Name lines inside the files keep
  // the case the client wrote.
  const QString directory = home.DataHome() + QStringLiteral("/desktop-directories/progman-talvik.directory");
  const QString menu = home.ConfigHome() + QStringLiteral("/menus/applications-merged/progman-talvik.menu");
  const QString entry = home.DataHome() + QStringLiteral("/applications/progman-talvik-talvikko.desktop");
  EXPECT_EQ(home.Read(directory), "[Desktop Entry]\nType=Directory\nName=Talvik\n");
  EXPECT_TRUE(home.Read(menu).contains("<Directory>progman-talvik.directory</Directory>"));
  EXPECT_TRUE(home.Read(menu).contains("<Filename>progman-talvik-talvikko.desktop</Filename>"));
  const QByteArray dir = QFileInfo(program).path().toUtf8();
  // The whole text is compared, so it also shows what is absent: with no picture beside the
  // program there is no Icon line. The command gave no working folder either, so Path is the
  // folder of the program.
  EXPECT_EQ(home.Read(entry), "[Desktop Entry]\nType=Application\nName=Talvikko\nExec=\"" + program.toUtf8() +
                                 "\"\nPath=" + dir + "\nTerminal=false\n");
  // The answer to the terminate.
  EXPECT_TRUE(client.terminated);
}

TEST_F(ProgramManagerTest, IconBesideTheProgramTitleAndWorkingFolderFromTheCommand) {
  // The picture is found by adding ".png" to the full program path, and it must be there before
  // the additem that is to pick it up.
  const QString icon = program + QStringLiteral(".png");
  home.Write(icon, "");
  ASSERT_TRUE(client.Initiate());
  EXPECT_EQ(client.Execute("[creategroup(Talvik)][additem(" + program.toStdString() + ")]"), dde::kAckPositive);
  // The third argument becomes the Icon line and the seventh the Path line. They win over the
  // picture beside the program and over the program's own folder, which the first item had to fall
  // back on.
  EXPECT_EQ(client.Execute("[additem(" + program.toStdString() + ",Second,/usr/share/x.png,0,1,2,/tmp)]"),
            dde::kAckPositive);
  client.Terminate();
  const QByteArray first = home.Read(Entry(QStringLiteral("Talvik"), QStringLiteral("talvik")));
  EXPECT_TRUE(first.contains("\nName=talvik\n")) << first.constData();
  EXPECT_TRUE(first.contains("\nIcon=" + icon.toUtf8() + "\n")) << first.constData();
  const QByteArray second = home.Read(Entry(QStringLiteral("Talvik"), QStringLiteral("Second")));
  EXPECT_TRUE(second.contains("\nIcon=/usr/share/x.png\n")) << second.constData();
  EXPECT_TRUE(second.contains("\nPath=/tmp\n")) << second.constData();
  // The folder's menu lists both.
  const QByteArray menu = home.Read(DesktopMenu::OfUser().MenuFile(QStringLiteral("Talvik")));
  EXPECT_TRUE(menu.contains("<Filename>progman-talvik-talvik.desktop</Filename>"));
  EXPECT_TRUE(menu.contains("<Filename>progman-talvik-second.desktop</Filename>"));
}

TEST_F(ProgramManagerTest, MakingAgainReplacesAndListsTheItemOnce) {
  ASSERT_TRUE(client.Initiate());
  const std::string add = "[additem(" + program.toStdString() + ",\"Talvikko\")]";
  // Two rounds make four creategroup and two additem commands, yet one entry and one line in the
  // menu may remain. Talvik and TALVIK are the same folder because the file names are in lower
  // case.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(client.Execute("[creategroup(Talvik)]"), dde::kAckPositive);
    EXPECT_EQ(client.Execute("[CreateGroup(TALVIK)]" + add), dde::kAckPositive);
  }
  client.Terminate();
  const QByteArray menu = home.Read(DesktopMenu::OfUser().MenuFile(QStringLiteral("Talvik")));
  EXPECT_EQ(menu.count("<Filename>"), 1);
  EXPECT_EQ(QDir(home.DataHome() + QStringLiteral("/applications")).entryList(QDir::Files).size(), 1);
}

TEST_F(ProgramManagerTest, NamesStayInsideTheMenuFolders) {
  ASSERT_TRUE(client.Initiate());
  EXPECT_EQ(client.Execute("[creategroup(\"../../x\")][additem(" + program.toStdString() + ",\"a/b\")]"),
            dde::kAckPositive);
  client.Terminate();
  // A dot or slash in a name is written as an underscore and its two-digit hexadecimal code, 2e or
  // 2f. So "../../x" becomes _2e_2e_2f_2e_2e_2fx and "a/b" becomes a_2fb, and neither can lead
  // into another folder.
  EXPECT_TRUE(QFileInfo::exists(home.DataHome() + QStringLiteral("/desktop-directories/progman-_2e_2e_2f_2e_2e_2fx.directory")));
  EXPECT_TRUE(QFileInfo::exists(home.DataHome() + QStringLiteral("/applications/progman-_2e_2e_2f_2e_2e_2fx-a_2fb.desktop")));
  // A fourth name here would mean that a command wrote beside the three folders. The list comes
  // sorted by name, which is why the expected one is in alphabetical order.
  EXPECT_EQ(QDir(home.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            (QStringList{QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("home")}));
}

TEST_F(ProgramManagerTest, CommandsItCannotCarryOutAreRefused) {
  ASSERT_TRUE(client.Initiate());
  const QString plain = home.Path(QStringLiteral("not-a-program"));
  home.Write(plain, "");
  const std::string p = program.toStdString();
  struct Case {
    const char* why;
    std::string command;
  };
  // All rows run in one conversation, and the chosen folder lasts from one execute to the next.
  // The row without a folder must therefore stay first, before any row that creates one.
  const Case cases[] = {
      {"no folder chosen yet", "[additem(" + p + ")]"},
      {"not a command", "creategroup(Talvik)"},
      {"unknown command", "[deletegroup(Talvik)]"},
      {"no name", "[creategroup()]"},
      {"empty name", "[creategroup(\"\")]"},
      {"too many arguments", "[creategroup(a,b,c)]"},
      {"program not there", "[creategroup(Talvik)][additem(" + p + "-gone)]"},
      {"program not executable", "[creategroup(Talvik)][additem(" + plain.toStdString() + ")]"},
      {"relative program", "[creategroup(Talvik)][additem(TALVIK/talvik)]"},
      {"folder is no program", "[creategroup(Talvik)][additem(" + home.Home().toStdString() + ")]"},
      {"title with a control character", "[creategroup(Talvik)][additem(" + p + ",\"a\x01\")]"},
  };
  for (const Case& c : cases) {
    // In the rows with two commands the creategroup is one that other tests see accepted, so the 0
    // comes from the additem: one command that fails is enough to refuse the whole text.
    EXPECT_EQ(client.Execute(c.command), uint16_t{0}) << c.why;
  }
  client.Terminate();
}

TEST_F(ProgramManagerTest, FolderThatCannotBeWrittenIsRefused) {
  home.Set("XDG_CONFIG_HOME", Blocked(home, QStringLiteral("config")));
  // The client is still answered, since the data folder can be written. The blocked configuration
  // folder shows only when creategroup has to write the menu file there.
  ASSERT_TRUE(client.Initiate());
  EXPECT_EQ(client.Execute("[creategroup(Talvik)]"), uint16_t{0});
  client.Terminate();
}

TEST_F(ProgramManagerTest, NoConversationNoCommands) {
  ASSERT_TRUE(client.Initiate());
  client.Terminate();
  // After the terminate the stand-in answers no more executes of this client.
  EXPECT_EQ(client.Execute("[creategroup(Talvik)]"), uint16_t{0});
  // The 0 above could also mean just that no answer came; the missing file shows that the command
  // was not carried out either.
  EXPECT_FALSE(QFileInfo::exists(DesktopMenu::OfUser().DirectoryFile(QStringLiteral("Talvik"))));
}

TEST_F(ProgramManagerTest, BlockOfAClientThatIsGoneIsFreed) {
  auto gone = std::make_unique<DdeClient>();
  ASSERT_TRUE(gone->Initiate());
  // The command has 21 characters, and its terminating zero makes 22 bytes.
  const GlobalHandle block = GlobalAlloc(22);
  std::memcpy(GlobalLock(block), "[creategroup(Talvik)]", 22);
  GlobalUnlock(block);
  // Posted and not sent, so the message still waits in the queue when the client is destroyed on
  // the next line. On delivery the sender's handle no longer names a window, and nobody but the
  // receiver is left to free the block.
  PostMessage(&progman, dde::kExecute, HandleOf(gone.get()), MakeLong(0, block));
  gone.reset();
  testing::DeliverPostedMessages();
  EXPECT_EQ(GlobalSize(block), 0u);  // TearDown checks that no block is left
}

TEST_F(ProgramManagerTest, FoldersDefaultToTheHomeFolder) {
  home.Set("XDG_DATA_HOME", std::nullopt);
  home.Set("XDG_CONFIG_HOME", QString());  // empty counts as unset
  const DesktopMenu menu = DesktopMenu::OfUser();
  // Below the base folder the paths are the same as when the variables are set; only the base
  // changes, to .local/share for data and .config for configuration.
  EXPECT_EQ(menu.DirectoryFile(QStringLiteral("Talvik")),
            home.Home() + QStringLiteral("/.local/share/desktop-directories/progman-talvik.directory"));
  EXPECT_EQ(menu.MenuFile(QStringLiteral("Talvik")),
            home.Home() + QStringLiteral("/.config/menus/applications-merged/progman-talvik.menu"));
}

}  // namespace
}  // namespace talvikko
