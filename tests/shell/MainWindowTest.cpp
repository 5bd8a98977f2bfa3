/*
 * Runs the main window without a user and checks what its commands do to the database in memory,
 * to the files on disk and to the window's caption. Answers to file choosers, questions and
 * messages are queued on the scripted seam, then a command is sent and the results are read back
 * from the app and the folder. The window takes its place, settings and auto-open file from the
 * profile while it is being constructed, so a profile has to be written before that.
 * UnsavedChangesTest adds a changed database to the fixture to test the commands that first ask
 * about saving.
 */
#include "shell/MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "entry/FamilyEditDialog.h"
#include "model/DatabaseFile.h"
#include "model/Profile.h"
#include "platform/Bitmaps.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/PrintoutsIds.h"
#include "resources/ids/ShellIds.h"
#include "resources/ids/TreesIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "tests/support/Records.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempFolder.h"

namespace talvikko {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
namespace cmd = menu_id::main;
using testing::ScriptedSeam;

// Members are built in the order of their declaration: the folder first, since the working folder
// is set from it, and the app last. They go in reverse, so the app is gone before the folder is.
class MainWindowTest : public ::testing::Test {
 protected:
  // The path must be set before a test constructs a MainWindow, because the constructor loads the
  // profile from it and closing writes it back there.
  MainWindowTest() { app.state().profilePath = dir.Path(kProfileFileName); }
  QString Path(const char* name) const { return QString::fromStdString(dir.Path(name)); }

  void WriteProfile(const Settings& s) { SaveProfile(s, app.state().profilePath); }

  test::TempFolder dir;
  // Names without a folder, such as "sample.gen" in the auto-open test or NONAME.GEN, resolve
  // inside the temporary folder because of this.
  test::ScopedWorkingFolder inside{dir.path()};
  ScriptedSeam seam;
  App app;
};

TEST_F(MainWindowTest, FirstStartPlacesTheWindowAndCentresTheLogo) {
  MainWindow w(app);
  EXPECT_EQ(w.pos(), QPoint(60, 60));
  EXPECT_EQ(w.size(), QSize(500, 250));
  EXPECT_EQ(w.windowTitle(), "NONAME.GEN");
  EXPECT_EQ(app.settings().sortOrder, 1);
  EXPECT_EQ(app.settings().dateFormat, 0);

  w.show();
  const QImage shot = w.Client()->grab().toImage();
  const QImage logo = LoadBitmap("logobit1").toImage();
  ASSERT_EQ(logo.size(), QSize(405, 185));
  // The logo is centred with integer division: a client 500 wide puts its left edge at (500 - 405)
  // / 2 = 47.
  const int left = (shot.width() - 405) / 2;
  const int top = (shot.height() - 185) / 2;
  // The first two points are the opposite corners of the 405 x 185 logo, so a shift by a single
  // pixel or a scaled picture is likely to show; the others lie inside it.
  for (auto [x, y] : {std::pair{0, 0}, {404, 184}, {200, 90}, {60, 100}}) {
    EXPECT_EQ(shot.pixel(left + x, top + y), logo.pixel(x, y)) << x << "," << y;
  }
  // Outside the logo the stock gray brush shows.
  EXPECT_EQ(shot.pixel(left - 1, top + 10), qRgb(128, 128, 128));
}

TEST_F(MainWindowTest, NarrowWindowShowsTheMiddleOfTheLogo) {
  MainWindow w(app);
  w.show();
  w.resize(200, 250);
  const QImage shot = w.Client()->grab().toImage();
  const QImage logo = LoadBitmap("logobit1").toImage();
  const int left = (shot.width() - 405) / 2;  // negative: the logo's corner lies left of the client
  const int top = (shot.height() - 185) / 2;
  ASSERT_LT(left, 0);
  // With a client 200 wide, left is -205 / 2 = -102, rounded toward zero. Client column 0 then
  // shows logo column 102, and the last column, 199, shows logo column 301.
  EXPECT_EQ(shot.pixel(0, top + 90), logo.pixel(-left, 90));
  EXPECT_EQ(shot.pixel(shot.width() - 1, top + 90), logo.pixel(shot.width() - 1 - left, 90));
}

TEST_F(MainWindowTest, SaveAsRightAfterStartWritesTheEmptyDatabase) {
  MainWindow w(app);
  seam.ExpectSaveFile(Path("empty.gen"));
  w.SendCommand(cmd::kSaveAs);
  // A database without persons or families still gives 16 bytes: two blocks of eight that differ
  // only in their first byte.
  EXPECT_EQ(dir.Read("empty.gen"),
            (std::vector<uint8_t>{0xEC, 0x03, 0, 0, 10, 0, 5, 0, 0xED, 0x03, 0, 0, 10, 0, 5, 0}));
  EXPECT_EQ(seam.LastPattern(), "*.GEN");
  EXPECT_EQ(w.windowTitle(), Path("EMPTY.GEN").toUpper());
}

TEST_F(MainWindowTest, SaveAsGivesATypedNameTheDatabaseExtension) {
  MainWindow w(app);
  seam.ExpectSaveFile(Path("mytree"));
  w.SendCommand(cmd::kSaveAs);
  // The extension has to be added before the file is written, so nothing may exist under the bare
  // name. A name that already ends in .gen is kept as typed, as the test above shows.
  EXPECT_TRUE(dir.Exists("mytree.GEN"));
  EXPECT_FALSE(dir.Exists("mytree"));
  EXPECT_EQ(app.db().currentFileName, dir.Path("mytree.GEN"));
  EXPECT_EQ(w.windowTitle(), Path("MYTREE.GEN").toUpper());
}

TEST_F(MainWindowTest, CaptionShowsCapitalsWhileTheFileNameKeepsItsCase) {
  // The file is built from a separate Database, so the one person counted after the open can only
  // have come from disk.
  Database saved;
  test::AppendPerson(saved);
  dir.Write("family.gen", DatabaseFileBytes(saved.persons, saved.families));
  MainWindow w(app);
  seam.ExpectOpenFile(Path("family.gen"));
  w.SendCommand(cmd::kOpen);
  EXPECT_EQ(w.windowTitle(), Path("family.gen").toUpper());
  EXPECT_EQ(app.db().currentFileName, dir.Path("family.gen"));
  EXPECT_EQ(app.db().persons.count(), 1);

  // Save writes where the file really is and leaves the caption alone.
  app.db().dataChanged = true;
  // A caption that no command would set shows whether Save touches it.
  w.setWindowTitle("unchanged");
  w.SendCommand(cmd::kSave);
  EXPECT_FALSE(app.db().dataChanged);
  EXPECT_EQ(w.windowTitle(), "unchanged");
  // The caption is in capitals, so a save that took its name from there would create this second
  // file where file names are case-sensitive.
  EXPECT_FALSE(dir.Exists("FAMILY.GEN"));
}

TEST_F(MainWindowTest, AFileThatCannotBeReadKeepsTheDatabaseAndTheProgramRunning) {
  // The sv suffix keeps the full length: a plain C string would end at the zero byte in the
  // middle.
  dir.Write("damaged.gen", "\xEC\x03\x05\x00garbage"sv);
  MainWindow w(app);
  // The person is added without setting dataChanged, so opening asks no save question and the
  // script needs no step for one.
  test::AppendPerson(app.db());
  // Steps are queued in the order in which they will be used: each open takes one file choice and
  // then one message.
  seam.ExpectOpenFile(Path("missing.gen")).ExpectMessage("The file cannot be opened");
  seam.ExpectOpenFile(Path("damaged.gen")).ExpectMessage("The file is damaged or is not a Talvikko database");
  w.SendCommand(cmd::kOpen);
  w.SendCommand(cmd::kOpen);
  EXPECT_EQ(w.windowTitle(), "NONAME.GEN");
  EXPECT_EQ(app.db().currentFileName, "NONAME.GEN");
  EXPECT_EQ(app.db().persons.count(), 1);
  EXPECT_GE(seam.Beeps(), 2);
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainWindowTest, ClosingStoresThePlaceAndWritesTheProfileEvenWhenNotSaving) {
  MainWindow w(app);
  w.move(100, 120);
  w.resize(300, 200);
  app.db().dataChanged = true;
  // Answering No skips the database but not the profile, which is why the profile is checked below
  // and NONAME.GEN must not exist.
  seam.ExpectDialogPress("SAVEQUESTION", ctl::savequestion::kNo);
  bool closed = false;
  QObject::connect(&w, &MainWindow::Closed, [&] { closed = true; });
  w.SendCommand(cmd::kExit);
  EXPECT_TRUE(closed);
  const std::vector<uint8_t> bytes = dir.Read(kProfileFileName);
  ASSERT_EQ(bytes.size(), 331u);
  // The first number in the profile is stored with its low byte first.
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 1002);
  const LoadedProfile back = LoadProfile(dir.Path(kProfileFileName), app.state().streamTypes);
  // The rectangle holds edges, not a size: 100 + 300 = 400 for the right and 120 + 200 = 320 for
  // the bottom.
  EXPECT_EQ(back.settings.mainWindowRect, (WindowRect{100, 120, 400, 320}));
  EXPECT_FALSE(dir.Exists("NONAME.GEN"));
  EXPECT_EQ(app.help().lastCommand(), HelpCommand::Quit);
}

// A database of two persons in memory, changed since it was read from "kept.gen" (one person).
class UnsavedChangesTest : public MainWindowTest {
 protected:
  // Memory holds two persons and the file one, so both an unwanted save and an unwanted reload
  // would show. The window is shown here because ExpectNothingChanged requires it to be visible.
  UnsavedChangesTest() {
    Database saved;
    test::AppendPerson(saved);
    onDisk = DatabaseFileBytes(saved.persons, saved.families);
    dir.Write("kept.gen", onDisk);
    QObject::connect(&w, &MainWindow::Closed, [this] { closed = true; });
    w.show();
    test::AppendPerson(app.db());
    test::AppendPerson(app.db());
    app.db().currentFileName = dir.Path("kept.gen");
    app.db().hasFileName = true;
    app.db().dataChanged = true;
  }
  // The command stopped: nothing in memory or on disk changed and the window is open.
  void ExpectNothingChanged() {
    EXPECT_EQ(app.db().persons.count(), 2);
    EXPECT_TRUE(app.db().dataChanged);
    EXPECT_EQ(app.db().currentFileName, dir.Path("kept.gen"));
    EXPECT_EQ(dir.Read("kept.gen"), onDisk);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w.isVisible());
    // Without this check, a command that never asked its question would pass as well.
    EXPECT_TRUE(seam.AllStepsTaken());
  }

  // The window refers to the app of the base class, which is built before it and destroyed after
  // it.
  MainWindow w{app};
  std::vector<uint8_t> onDisk;
  bool closed = false;
};

// These commands would drop the data in memory, so with dataChanged set each of them puts the save
// question first.
const int kCommandsThatAsk[] = {menu_id::main::kNew, menu_id::main::kOpen, menu_id::main::kImport,
                                menu_id::main::kExit};

TEST_F(UnsavedChangesTest, CancelEscapeAndTheCloseBoxOnTheSaveQuestionStopTheCommand) {
  const std::pair<const char*, ScriptedSeam::DialogAction> ways[] = {
      {"Cancel", [](Dialog& d) { d.Press(ctl::savequestion::kCancel); }},
      {"Escape",
       [](Dialog& d) {
         // The key event goes straight to the dialog, so the test doesn't depend on which window
         // has the keyboard focus.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &escape);
       }},
      {"close box", [](Dialog& d) { d.close(); }},
  };
  for (const auto& [way, act] : ways) {
    for (int command : kCommandsThatAsk) {
      SCOPED_TRACE(std::string(way) + " " + std::to_string(command));
      // The profile of the previous pass is removed, so finding one afterwards proves that this
      // command wrote it. Removing a file that isn't there does no harm in the first pass.
      fs::remove(dir.Path(kProfileFileName));
      seam.ExpectDialog("SAVEQUESTION", act);
      w.SendCommand(command);
      ExpectNothingChanged();
      EXPECT_TRUE(dir.Exists(kProfileFileName));  // written whatever the answer
    }
  }
}

TEST_F(UnsavedChangesTest, ASaveThatFailsKeepsTheProgramRunningWithTheData) {
  // The folder "gone" is never created, so the save behind a Yes fails.
  app.db().currentFileName = dir.Path("gone/kept.gen");
  for (int command : kCommandsThatAsk) {
    SCOPED_TRACE(command);
    seam.ExpectDialogPress("SAVEQUESTION", ctl::savequestion::kYes)
        .ExpectMessage("The file could not be written; the data have not been saved");
    w.SendCommand(command);
    // ExpectNothingChanged compares with the name of the real file, so that name is put in for the
    // check and the failing one is put back for the next pass.
    app.db().currentFileName = dir.Path("kept.gen");
    ExpectNothingChanged();
    app.db().currentFileName = dir.Path("gone/kept.gen");
  }
  seam.ExpectDialogPress("SAVEQUESTION", ctl::savequestion::kCancel);
  // Closing the window directly asks the same question as the Exit command, and Cancel makes
  // close() return false.
  EXPECT_FALSE(w.close());
}

TEST_F(UnsavedChangesTest, OnlyNoDiscards) {
  seam.ExpectDialogPress("SAVEQUESTION", ctl::savequestion::kNo);
  w.SendCommand(menu_id::main::kNew);
  EXPECT_EQ(app.db().persons.count(), 0);
  // The file still has its one person: the two in memory were dropped, not saved.
  EXPECT_EQ(dir.Read("kept.gen"), onDisk);
}

TEST_F(MainWindowTest, ThePlaceOfTheLastRunIsTakenAgain) {
  Settings s;
  // Left, top, right and bottom: the size expected below is 730 - 30 = 700 by 540 - 40 = 500.
  s.mainWindowRect = {30, 40, 730, 540};
  WriteProfile(s);
  MainWindow w(app);
  EXPECT_EQ(w.pos(), QPoint(30, 40));
  EXPECT_EQ(w.size(), QSize(700, 500));
}

TEST_F(MainWindowTest, AutoOpenFileIsOpenedAtStartOrReportedMissing) {
  Database saved;
  test::AppendPerson(saved);
  test::AppendPerson(saved);
  dir.Write("sample.gen", DatabaseFileBytes(saved.persons, saved.families));
  Settings s;
  s.autoOpen = true;
  // The name is stored without a folder, which is why the caption below is just "SAMPLE.GEN".
  s.SetAutoOpenFile("sample.gen");
  WriteProfile(s);
  {
    // The inner block ends this window before the next one starts on the same app.
    MainWindow w(app);
    EXPECT_EQ(app.db().persons.count(), 2);
    EXPECT_EQ(w.windowTitle(), "SAMPLE.GEN");
    EXPECT_TRUE(app.db().hasFileName);
  }
  fs::remove(dir.Path("sample.gen"));
  // The message comes while the window is being constructed, so it must be queued before that. The
  // two persons loaded earlier and their file name must be gone afterwards.
  seam.ExpectMessage("The auto-open file does not exist");
  MainWindow w(app);
  EXPECT_EQ(app.db().persons.count(), 0);
  EXPECT_EQ(w.windowTitle(), "NONAME.GEN");
  EXPECT_FALSE(app.db().hasFileName);
}

TEST_F(MainWindowTest, DamagedProfileGivesInstallationValuesAndAMessage) {
  // Four bytes cannot be a profile, which takes 331; the window then opens at the same place as on
  // a first start.
  dir.Write(kProfileFileName, "\x01\x02\x03\x04"sv);
  seam.ExpectMessage("The profile file is damaged; the installation values are used");
  MainWindow w(app);
  EXPECT_EQ(w.pos(), QPoint(60, 60));
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersion) {
  MainWindow w(app);
  seam.ExpectDialog("OMTALVIK_F", [](Dialog& d) {
    EXPECT_EQ(d.ItemText(ctl::omtalvik_f::kVersion), "Version 1.00");
    EXPECT_EQ(d.windowTitle(), "About Talvikko");
    d.Press(ctl::kOk);
  });
  w.SendCommand(cmd::kAbout);
}

TEST_F(MainWindowTest, PrintoutsOpensThePrintoutSelection) {
  MainWindow w(app);
  seam.ExpectDialog("LIST_SELECT", [](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), "Setup of printouts");
    d.Press(ctl::list_select::kExit);
  });
  w.SendCommand(cmd::kPrintouts);
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(MainWindowTest, HelpMenuOpensTheIndexAndTheIntroduction) {
  MainWindow w(app);
  w.SendCommand(cmd::kHelpIndex);
  EXPECT_EQ(app.help().lastCommand(), HelpCommand::Index);
  w.SendCommand(cmd::kIntroduction);
  EXPECT_EQ(app.help().lastContext(), help_id::kIntroduction);
  ASSERT_NE(app.help().HelpWindow(), nullptr);
  EXPECT_TRUE(app.help().HelpWindow()->isVisible());
}

TEST_F(MainWindowTest, NewAsksToSaveAndEmptiesTheDatabase) {
  MainWindow w(app);
  test::AppendPerson(app.db());
  app.db().dataChanged = true;
  app.db().hasFileName = true;
  app.db().currentFileName = dir.Path("kept.gen");
  // hasFileName is set, so Yes saves under currentFileName and no file choice needs to be queued.
  seam.ExpectDialogPress("SAVEQUESTION", ctl::savequestion::kYes);
  w.SendCommand(cmd::kNew);
  EXPECT_TRUE(dir.Exists("kept.gen"));
  EXPECT_EQ(app.db().persons.count(), 0);
  EXPECT_EQ(w.windowTitle(), "NONAME.GEN");
  EXPECT_TRUE(dir.Exists(kProfileFileName));
}

TEST_F(MainWindowTest, DataMenuOpensThePersonDialogAndTheFamilyRelations) {
  MainWindow w(app);
  seam.ExpectDialogPress("PERSON_DATA2", ctl::person_data2::kExit);
  w.SendCommand(cmd::kPersons);
  w.SendCommand(cmd::kFamilies);
  // This dialog doesn't hold up SendCommand as a scripted one does, so it is found among the
  // window's children and closed by the test.
  auto* family = w.findChild<FamilyEditDialog*>();
  ASSERT_NE(family, nullptr);
  EXPECT_TRUE(family->isWindow() && family->isVisible());  // modeless: a window of its own
  EXPECT_EQ(family->windowTitle(), "Setup of family relations");
  family->close();
}

TEST_F(MainWindowTest, TreesMenuOpensTheTreeSetupForEachKind) {
  MainWindow w(app);
  const char* captions[] = {"Setup of ancestor tree", "Setup of descendant tree", "Setup of combination tree"};
  for (int kind = 0; kind < 3; ++kind) {
    seam.ExpectDialog("TREE_SETUP", [&, kind](Dialog& d) {
      EXPECT_EQ(d.windowTitle(), captions[kind]);
      d.Press(ctl::tree_setup::kExit);
    });
    // The three tree commands must have consecutive numbers in the order of the captions: kind 2
    // sends kAncestorTree + 2 and expects the combination tree.
    w.SendCommand(cmd::kAncestorTree + kind);
  }
}

// The keys of a Linux desktop program give the file commands and the help index while the
// main window is active; each case shows the command by what it does.
TEST_F(MainWindowTest, TheUsualKeysGiveTheFileCommandsAndTheHelpIndex) {
  struct Case {
    const char* name;
    QKeySequence keys;
    std::function<void(MainWindow&)> expect;  // before the keys: what the command will ask
    std::function<void(MainWindow&)> check;   // after them: what it did
  };
  // The order of the cases matters: "save" creates the saved.gen that "open" reads, and "exit"
  // comes last because it closes the window.
  const Case cases[] = {
      {"save", QKeySequence("Ctrl+S"), [&](MainWindow&) { app.db().currentFileName = dir.Path("saved.gen"); },
       [&](MainWindow&) { EXPECT_TRUE(dir.Exists("saved.gen")); }},
      {"save as", QKeySequence("Ctrl+Shift+S"), [&](MainWindow&) { seam.ExpectSaveFile(Path("other.gen")); },
       [&](MainWindow&) { EXPECT_TRUE(dir.Exists("other.gen")); }},
      {"open", QKeySequence("Ctrl+O"), [&](MainWindow&) { seam.ExpectOpenFile(Path("saved.gen")); },
       [&](MainWindow& w) { EXPECT_EQ(w.windowTitle(), Path("saved.gen").toUpper()); }},
      {"new", QKeySequence("Ctrl+N"), [](MainWindow&) {},
       [](MainWindow& w) { EXPECT_EQ(w.windowTitle(), "NONAME.GEN"); }},
      {"help index", QKeySequence("F1"), [](MainWindow&) {},
       [&](MainWindow&) { EXPECT_EQ(app.help().lastCommand(), HelpCommand::Index); }},
      {"exit", QKeySequence("Ctrl+Q"), [](MainWindow&) {}, [](MainWindow& w) { EXPECT_FALSE(w.isVisible()); }},
  };
  MainWindow w(app);
  // With a file name present, Ctrl+S writes without a file choice. dataChanged stays unset, so
  // open, new and exit ask nothing.
  app.db().hasFileName = true;
  w.show();
  // Shortcuts reach only the active window, so keys sent earlier could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.expect(w);
    QTest::keySequence(&w, c.keys);
    c.check(w);
    EXPECT_TRUE(seam.AllStepsTaken());
  }
}

TEST(ShowMessage, ShowsTheNumberedTextWithTheMessageCaption) {
  ScriptedSeam seam;
  seam.ExpectMessage("No data fullfills the criteria");
  // The text is found by its number, so moving entries in the message list would break this.
  ShowMessage(12, true, nullptr);
  EXPECT_EQ(seam.LastCaption(), "Message");
  EXPECT_EQ(seam.LastIcon(), MessageIcon::Information);
  EXPECT_EQ(seam.Beeps(), 1);
}

}  // namespace
}  // namespace talvikko
