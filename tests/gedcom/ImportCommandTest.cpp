// The import command through the modal seam: the save question and the file dialog, the
// gauge, the result window with its counts and unusable lines, the lines sent to every
// window, the new name of the database, and the imports that do not go ahead.

#include "gedcom/GedcomCommands.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/DatabaseFile.h"
#include "platform/Broadcast.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/ids/GedcomIds.h"
#include "resources/ids/HelpIds.h"
#include "tests/gedcom/CommandFixture.h"
#include "tests/gedcom/GedcomFixtures.h"
#include "tests/support/Settle.h"

namespace talvikko::testing {
namespace {

// A top-level window that listens for the texts broadcast with message 31025 and puts them
// together.
class BroadcastListener : public QWidget {
 public:
  BroadcastListener() : listening_(this) {}

  std::vector<std::string> texts;  // complete texts, without their terminating zero
  std::function<void()> onText;    // after each complete text

 protected:
  bool event(QEvent* e) override {
    if (e->type() != MessageEvent::EventType()) return QWidget::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    if (m->message != wm::kBroadcastChar) return false;
    EXPECT_EQ(m->lParam, static_cast<intptr_t>(current_.size()));
    if (m->wParam == 0) {
      texts.push_back(current_);
      current_.clear();
      if (onText) onText();
    } else {
      current_.push_back(static_cast<char>(m->wParam));
    }
    m->handled = true;
    return true;
  }

 private:
  BroadcastListening listening_;
  std::string current_;
};

// An IBMPC file from another program: two lines the import cannot use, the second with an
// OEM letter that only the records get converted.
const std::string kFamilyFile = test::Ged({
    "0 HEAD",
    "1 SOUR OTHER",
    "2 NAME Other Program",
    "1 CHAR IBMPC",
    "0 @S1@ SUBM",
    "1 NAME Aino Virtanen",
    "0 @I7@ INDI",
    "1 NAME Matti /Virtanen/",
    "1 SEX M",
    "1 FAMS @F1@",
    "0 @I2@ INDI",
    "1 NAME Liisa \x84",
    "1 SEX F",
    "1 _MARK \x84 x",
    "1 FAMS @F1@",
    "0 @F1@ FAM",
    "1 HUSB @I7@",
    "1 WIFE @I2@",
    "0 TRLR",
});
const std::vector<std::string> kUnusable = {"2 NAME Other Program", "1 _MARK \x84 x"};

class ImportCommandTest : public CommandTest {
 protected:
  ImportCommandTest() {
    family.AddPerson("Old Person");
    db().currentFileName = PathText("old.gen");
    db().hasFileName = true;
    db().dataChanged = false;
    listener.show();
  }

  // The result windows that the owner holds.
  std::vector<Dialog*> ResultWindows() const {
    std::vector<Dialog*> found;
    for (Dialog* d : owner.findChildren<Dialog*>()) {
      if (d->ResourceName() == "IMPORT_STATUS") found.push_back(d);
    }
    return found;
  }

  void ExpectOldDatabase() {
    ASSERT_EQ(db().persons.count(), 1);
    EXPECT_EQ(db().persons.At(0).Name(), "Old Person");
    EXPECT_EQ(db().currentFileName, PathText("old.gen"));
    EXPECT_TRUE(db().hasFileName);
    EXPECT_FALSE(db().dataChanged);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(ResultWindows().empty());
    EXPECT_TRUE(listener.texts.empty());
  }

  BroadcastListener listener;
  int replaced = 0;
  const DatabaseWatch watch{db().observers, {.replaced = [this] { ++replaced; }}};
};

TEST_F(ImportCommandTest, ReplacesTheDatabaseAndShowsTheResult) {
  dir.Write("family.ged", kFamilyFile);
  bool gaugeShown = false;
  bool waitCursor = false;
  listener.onText = [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "speedometer" && w->isVisible() && w->windowTitle() == "Importing...") gaugeShown = true;
    }
    waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  };
  seam.ExpectOpenFile(Path("family.ged"));
  EXPECT_TRUE(RunGedcomImport(&owner, app));

  EXPECT_EQ(seam.Log(), std::vector<std::string>{"open *.GED"});
  EXPECT_EQ(seam.LastProposed(), "*.GED");
  EXPECT_TRUE(gaugeShown);
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(listener.texts, kUnusable);

  ASSERT_EQ(db().persons.count(), 2);
  EXPECT_EQ(db().persons.At(0).Name(), "Matti Virtanen");
  EXPECT_EQ(db().persons.At(1).Name(), "Liisa \xe4");
  ASSERT_EQ(db().families.count(), 1);
  EXPECT_EQ(db().families.At(0).husband(), 1);
  EXPECT_EQ(db().families.At(0).wife(), 2);
  EXPECT_EQ(db().currentFileName, PathText("family.gen"));
  EXPECT_TRUE(db().hasFileName);
  EXPECT_TRUE(db().dataChanged);
  EXPECT_EQ(replaced, 1);

  const std::vector<Dialog*> windows = ResultWindows();
  ASSERT_EQ(windows.size(), 1u);
  Dialog& result = *windows.front();
  EXPECT_TRUE(result.isVisible());
  EXPECT_FALSE(result.isModal());
  EXPECT_EQ(result.windowTitle(), "Import result");
  EXPECT_EQ(result.ItemText(ctl::import_status::kPersons), "2");
  EXPECT_EQ(result.ItemText(ctl::import_status::kFamilies), "1");
  EXPECT_EQ(result.ItemText(ctl::import_status::kUnknownTags), "2");
  EXPECT_EQ(result.ItemText(ctl::import_status::kSentBy), "Aino Virtanen");
  EXPECT_EQ(result.ItemText(ctl::import_status::kReplaced), "0");
  const auto* list = result.ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->item(0)->text(), "2 NAME Other Program");
  // The OEM byte as the letter it is in the file's character set, not as an ANSI byte.
  EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("1 _MARK \u00e4 x"));
}

TEST_F(ImportCommandTest, ResultWindowKeepsUnknownSenderAndGivesHelpUntilOk) {
  dir.Write("SMALL.GED", test::Ged({"0 HEAD", "0 @I1@ INDI", "1 NAME Olli", "0 TRLR"}));
  seam.ExpectOpenFile(Path("SMALL.GED"));
  ASSERT_TRUE(RunGedcomImport(&owner, app));
  EXPECT_EQ(db().currentFileName, PathText("SMALL.GEN"));

  const std::vector<Dialog*> windows = ResultWindows();
  ASSERT_EQ(windows.size(), 1u);
  QPointer<Dialog> result = windows.front();
  EXPECT_EQ(result->ItemText(ctl::import_status::kPersons), "1");
  EXPECT_EQ(result->ItemText(ctl::import_status::kFamilies), "0");
  EXPECT_EQ(result->ItemText(ctl::import_status::kUnknownTags), "0");
  EXPECT_EQ(result->ItemText(ctl::import_status::kSentBy), "???");
  EXPECT_EQ(result->ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines)->Count(), 0);

  result->Press(ctl::kHelp);
  EXPECT_EQ(app.help().lastCommand(), HelpCommand::Context);
  EXPECT_EQ(app.help().lastContext(), help_id::kImportResult);
  EXPECT_TRUE(result->isVisible());

  result->Press(ctl::import_status::kOkButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(result.isNull());
}

// The name the import derives is only proposed while another file has it: the first save asks
// for a name instead of replacing that file, and saving under it needs a Yes.
TEST_F(ImportCommandTest, ANameThatAnotherFileHasIsOnlyProposed) {
  dir.Write("family.ged", kFamilyFile);
  dir.Write("family.gen", "kept");
  seam.ExpectOpenFile(Path("family.ged"));
  ASSERT_TRUE(RunGedcomImport(&owner, app));
  EXPECT_EQ(db().currentFileName, PathText("family.gen"));
  EXPECT_FALSE(db().hasFileName);
  EXPECT_TRUE(db().dataChanged);

  const QString question = Path("family.gen") + "\nThis file already exists. Do you want to replace it ?";
  seam.ExpectSaveFile(Path("family.gen")).ExpectMessage(question, kIdNo).ExpectSaveFile(std::nullopt);
  EXPECT_FALSE(SaveDatabase(db(), app.settings(), app.prompts()));
  EXPECT_EQ(seam.LastProposed(), Path("family.gen"));
  EXPECT_EQ(dir.ReadText("family.gen"), "kept");
  EXPECT_TRUE(db().dataChanged);

  seam.ExpectSaveFile(Path("mine"));
  EXPECT_TRUE(SaveDatabase(db(), app.settings(), app.prompts()));
  EXPECT_TRUE(dir.Exists("mine.GEN"));
  EXPECT_EQ(db().currentFileName, PathText("mine.GEN"));
  EXPECT_TRUE(db().hasFileName);
  EXPECT_EQ(dir.ReadText("family.gen"), "kept");
}

// Letters the records cannot hold become their base letters or "?", and the result says how
// many; a value cut to its field comes first in the list, saying so.
TEST_F(ImportCommandTest, ResultTellsReplacedLettersAndCutValues) {
  const struct {
    const char* what;
    std::string name;  // UTF-8
    std::string stored;
    const char* replaced;
  } cases[] = {
      {"Polish", "\xC5\x81ukasz /\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87/", "Lukasz Z\xF3lc", "4"},         // Łukasz Żółć
      {"Czech", "Anton\xC3\xADn /Dvo\xC5\x99\xC3\xA1k/", "Anton\xEDn Dvor\xE1k", "1"},              // Antonín Dvořák
      {"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2/", "???? ??????",
       "10"},  // Иван Петров
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("names.ged", test::Ged({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME " + c.name, "1 BIRT",
                                      "2 DATE ABOUT 12 DECEMBER 1900", "0 TRLR"}));
    db().dataChanged = false;
    ScriptedSeam script;
    script.ExpectOpenFile(Path("names.ged"));
    ASSERT_TRUE(RunGedcomImport(&owner, app));
    EXPECT_EQ(db().persons.At(0).Name(), c.stored);
    EXPECT_EQ(db().persons.At(0).Event(kBirth).date(), "ABOUT 12 DECEMB");
    Dialog& result = *ResultWindows().back();
    EXPECT_EQ(result.ItemText(ctl::import_status::kReplaced), c.replaced);
    EXPECT_EQ(result.ItemText(ctl::import_status::kUnknownTags), "0");
    const auto* list = result.ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->item(0)->text(), "2 DATE ABOUT 12 DECEMBER 1900   [cut to 15 characters]");
    result.Press(ctl::import_status::kOkButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The listed lines are the file's own, read as the letters they are in its character set
// whatever that is: a cut line and an unknown one with "Bront\u00eb" show it so in every set,
// and a byte that is no UTF-8 shows as the replacement character instead of losing the line.
TEST_F(ImportCommandTest, ResultListShowsLinesInTheFileCharacterSet) {
  // UTF-8 text as UTF-16 little-endian bytes with their mark.
  auto utf16 = [](const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string bytes = "\xFF\xFE";
    for (const QChar c : text) bytes.append({static_cast<char>(c.unicode() & 0xFF), static_cast<char>(c.unicode() >> 8)});
    return bytes;
  };
  auto file = [](std::string_view charLine, const std::string& bronte) {
    return test::Ged({"0 HEAD", std::string(charLine), "0 @I1@ INDI", "1 NAME Olli", "1 BIRT",
                      "2 DATE ABOUT 12 DECEMBER " + bronte, "1 _X " + bronte, "0 TRLR"});
  };
  const std::string utf8 = "Bront\xC3\xAB";
  const struct {
    const char* what;
    std::string bytes;
    QString shown;
  } cases[] = {
      {"ANSI", file("1 CHAR ANSI", "Bront\xEB"), QString::fromUtf8("Bront\u00eb")},
      {"UTF-8", file("1 CHAR UTF-8", utf8), QString::fromUtf8("Bront\u00eb")},
      {"UTF-16", utf16(file("1 CHAR UNICODE", utf8)), QString::fromUtf8("Bront\u00eb")},
      {"ANSEL", file("1 CHAR ANSEL", "Bront\xE8" "e"), QString::fromUtf8("Bront\u00eb")},
      {"IBM PC", file("1 CHAR IBMPC", "Bront\x89"), QString::fromUtf8("Bront\u00eb")},
      {"invalid UTF-8", file("1 CHAR UTF-8", "Bront\xFF"), QString::fromUtf8("Bront\uFFFD")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("bronte.ged", c.bytes);
    db().dataChanged = false;
    ScriptedSeam script;
    script.ExpectOpenFile(Path("bronte.ged"));
    ASSERT_TRUE(RunGedcomImport(&owner, app));
    Dialog& result = *ResultWindows().back();
    const auto* list = result.ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines);
    ASSERT_EQ(list->Count(), 2);
    // ANSEL's diacritic stays the combining mark after its letter; composed, it is the same ë.
    const auto shown = [&](int row) { return list->item(row)->text().normalized(QString::NormalizationForm_C); };
    EXPECT_EQ(shown(0), "2 DATE ABOUT 12 DECEMBER " + c.shown + "   [cut to 15 characters]");
    EXPECT_EQ(shown(1), "1 _X " + c.shown);
    result.Press(ctl::import_status::kOkButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A line wider than the list, such as a long note or a cut date with its words, is read by
// scrolling across: it is laid out whole, not cut short with an ellipsis, whatever the width
// of the lines around it.
TEST_F(ImportCommandTest, ResultListScrollsAcrossToTheEndOfALongLine) {
  const std::string longLine = "1 _NOTE " + std::string(40, 'x') + " the end of a long line the user must be able to read";
  dir.Write("long.ged", test::Ged({"0 HEAD", "1 _X short", "0 @I1@ INDI", "1 NAME Olli", longLine, "1 _Y short", "0 TRLR"}));
  seam.ExpectOpenFile(Path("long.ged"));
  ASSERT_TRUE(RunGedcomImport(&owner, app));
  Dialog& result = *ResultWindows().back();
  auto* list = result.ItemAs<ListBoxControl>(ctl::import_status::kUnknownLines);
  ASSERT_EQ(list->Count(), 3);
  result.show();
  test::Settle();
  const QListWidgetItem* line = list->item(1);
  ASSERT_EQ(line->text().toStdString(), longLine);
  const int textWidth = list->fontMetrics().horizontalAdvance(line->text());
  ASSERT_GT(textWidth, list->viewport()->width());
  EXPECT_GE(list->visualItemRect(line).width(), textWidth);
  EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(list->horizontalScrollBar()->isVisibleTo(list));
}

TEST_F(ImportCommandTest, AsksToSaveChangesBeforeTheFileDialog) {
  db().dataChanged = true;
  seam.ExpectDialogPress("SAVEQUESTION", kIdOk).ExpectOpenFile(std::nullopt);
  EXPECT_FALSE(RunGedcomImport(&owner, app));
  EXPECT_EQ(seam.Log(), (std::vector<std::string>{"dialog SAVEQUESTION", "open *.GED"}));
  EXPECT_TRUE(dir.Exists("old.gen"));
  EXPECT_TRUE(fs::exists(app.state().profilePath));
  EXPECT_FALSE(db().dataChanged);
}

struct NotImported {
  const char* what;
  const char* file;                    // none: the user cancels
  std::optional<std::string> content;  // written to the file
  const char* message;                 // none: nothing is said
};

TEST_F(ImportCommandTest, ImportThatDoesNotGoAheadLeavesTheDatabase) {
  fs::create_directories(dir.path() / "folder.ged");
  const std::vector<NotImported> cases = {
      {"cancelled", nullptr, std::nullopt, nullptr},
      {"no such file", "none.ged", std::nullopt, "The file cannot be opened"},
      {"a folder", "folder.ged", std::nullopt, "The file cannot be opened"},
      {"an empty file", "empty.ged", "",
       "The file is not a GEDCOM file: it does not begin with a \"0 HEAD\" line; nothing has been imported"},
      {"blank lines", "blank.ged", "\r\n  \r\n",
       "The file is not a GEDCOM file: it does not begin with a \"0 HEAD\" line; nothing has been imported"},
      {"a binary file", "binary.ged", std::string("\x7F" "ELF\x02\x01\0\0\0", 8),
       "The file is not a GEDCOM file: it does not begin with a \"0 HEAD\" line; nothing has been imported"},
      {"UTF-32", "wide.ged", std::string("\xFF\xFE\0\0" "0\0\0\0", 8),
       "The file is written in a character encoding that cannot be read (such as UTF-32); nothing has been "
       "imported"},
      {"too many persons", "persons.ged", "0 HEAD\r\n" + test::Records("INDI", 16381),
       "The file has more than 16380 persons or families and cannot be imported"},
      {"too many families", "families.ged", "0 HEAD\r\n" + test::Records("FAM", 16381),
       "The file has more than 16380 persons or families and cannot be imported"},
  };
  for (const NotImported& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSeam script;
    if (c.content) dir.Write(c.file, *c.content);
    script.ExpectOpenFile(c.file ? std::optional(Path(c.file)) : std::nullopt);
    std::vector<std::string> shown = {"open *.GED"};
    if (c.message) {
      script.ExpectMessage(c.message);
      shown.push_back(std::string("message ") + c.message);
    }
    EXPECT_FALSE(RunGedcomImport(&owner, app));
    EXPECT_EQ(script.Log(), shown);
    EXPECT_EQ(script.Beeps(), c.message ? 1 : 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ExpectOldDatabase();
  }
}

}  // namespace
}  // namespace talvikko::testing
