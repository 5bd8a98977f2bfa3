/*
 * Builds the main window, restores its place from the profile and hands each menu command to the
 * part of the program that carries it out. Start-up runs from the constructor through SetupWindow,
 * which loads the settings before anything that depends on them. The caption is refreshed by a
 * watch on the database, so commands that rename it need not do so themselves. Each way out, be it
 * the Exit command or the end of the desktop session, goes through close(), and CanClose decides
 * whether the window may go.
 */
#include "shell/MainWindow.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "dates/DateConversionDialog.h"
#include "entry/FamilyEditDialog.h"
#include "entry/PersonDialog.h"
#include "gedcom/GedcomCommands.h"
#include "model/DatabaseFile.h"
#include "model/Profile.h"
#include "platform/Bitmaps.h"
#include "platform/Codepage.h"
#include "platform/TextCodec.h"
#include "printouts/PrintoutSelectionDialog.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "setup/GeneralSetupDialog.h"
#include "shell/Application.h"
#include "shell/ShellDialogs.h"
#include "statistics/StatisticsDialog.h"
#include "validation/DataValidationCommand.h"
#include "trees/TreeSetupDialog.h"

namespace talvikko {
namespace cmd = menu_id::main;

MainWindow::MainWindow(App& app)
    : Window(nullptr, "mainmenu"),
      app_(app),
      logo_(LoadBitmap("logobit1")),
      // The caption shows the database's file name, whatever gives it a new one.
      captionWatch_(app.db().observers, {.named = [this] { UpdateCaption(); }}) {
  setObjectName(QStringLiteral("sukuwindow"));
  setWindowIcon(LoadIcon("aatalvikko"));
  QPalette palette = Client()->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 128));  // the stock gray brush
  Client()->setPalette(palette);
  // Without this Qt would not paint the palette's gray behind the client's contents.
  Client()->setAutoFillBackground(true);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::CommitData);
  SetupWindow();
}

void MainWindow::SetupWindow() {
  // Registered first, because the prompts use the main window as their owner and the damaged
  // profile message below may need it.
  app_.SetMainWindow(this);
  AppState& s = app_.state();
  const LoadedProfile profile = LoadProfile(s.profilePath, s.streamTypes);
  // The loaded settings are taken over whatever the status; a damaged profile only adds a message.
  s.settings = profile.settings;
  if (profile.status == ProfileStatus::kDamaged) app_.prompts().ShowMessage(msg::kDamagedProfile, true);
  const WindowRect& r = s.settings.mainWindowRect;
  move(r.left, r.top);
  // The profile keeps corners, not a size: left 100 and right 740 give a width of 640. CanClose
  // stores them the same way.
  resize(r.right - r.left, r.bottom - r.top);
  // A new database is set up in any case, and the automatic opening then works on it.
  NewDatabase(s.db);
  if (s.settings.autoOpen) AutoOpenDatabase(s.db, s.settings, s.streamTypes, app_.prompts());
}

void MainWindow::UpdateCaption() {
  // The name keeps its case; only the caption shows it in capitals.
  setWindowTitle(FromAnsi(AnsiUpper(Utf8ToAnsi(app_.db().currentFileName))));
}

void MainWindow::Paint(QPainter& painter, const QRect&) {
  if (logo_.isNull()) return;
  // Half the spare room goes on each side: a client 500 wide and a logo 300 wide give x = 100,
  // while a client 200 wide gives -50.
  const QSize client = ClientSize();
  // Divisions truncate towards zero: in a small window the logo's corner lies off the client.
  painter.drawPixmap((client.width() - logo_.width()) / 2, (client.height() - logo_.height()) / 2, logo_);
}

void MainWindow::OnCommand(int id, int, uint32_t) {
  AppState& s = app_.state();
  UserPrompts& prompts = app_.prompts();
  switch (id) {
    case cmd::kNew:
      // A false answer means the user cancelled or the save failed, so the present data must stay.
      if (!AskToSave(s.db, s.settings, prompts, s.profilePath)) break;
      NewDatabase(s.db);
      break;
    case cmd::kOpen:
      if (!AskToSave(s.db, s.settings, prompts, s.profilePath)) break;
      OpenDatabase(s.db, s.streamTypes, prompts);
      break;
    // A name an import only proposed is asked for on Save, and the caption then shows the
    // chosen one.
    case cmd::kSave: SaveDatabase(s.db, s.settings, prompts); break;
    case cmd::kSaveAs: SaveDatabaseAs(s.db, prompts); break;
    case cmd::kImport: RunGedcomImport(this, app_); break;
    case cmd::kExport: RunGedcomExport(this, app_); break;
    case cmd::kExit: close(); break;
    case cmd::kPersons: RunPersonDialog(this, app_); break;
    case cmd::kFamilies: OpenFamilyEdit(this, app_, nullptr); break;
    case cmd::kAncestorTree:
    case cmd::kDescendantTree:
    case cmd::kCombinationTree: {
      // The kind is counted from the ancestor command, which gives 1, the next id 2, and so on.
      // The menu ids must therefore stay consecutive and in the order of TreeKind.
      TreeSetupDialog setup(this, app_, static_cast<TreeKind>(id - cmd::kAncestorTree + 1));
      setup.Execute();
      break;
    }
    case cmd::kStatistics: {
      StatisticsDialog statistics(this, app_);
      statistics.Execute();
      break;
    }
    case cmd::kPrintouts: {
      PrintoutSelectionDialog printouts(this, app_);
      printouts.Execute();
      break;
    }
    case cmd::kGeneralSetup: RunGeneralSetup(this, app_); break;
    case cmd::kDateConversion: RunDateConversion(this, app_); break;
    case cmd::kDataValidation: RunDataValidation(this, app_); break;
    case cmd::kHelpIndex: app_.Help(this, HelpCommand::Index, 0); break;
    case cmd::kIntroduction: app_.Help(this, HelpCommand::Context, help_id::kIntroduction); break;
    case cmd::kAbout: {
      AboutBox about(this);
      about.Execute();
      break;
    }
    default: break;  // commands that have no action
  }
}

void MainWindow::CommitData(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;  // nobody may be asked
  const bool closed = close();
  // The session manager lets other programs ask their users only after this one has released it,
  // so that happens whether or not the window closed.
  manager.release();
  if (!closed) manager.cancel();
}

bool MainWindow::CanClose() {
  // Once the window has closed, a further call agrees at once, without a second question or a
  // second release.
  if (closed_) return true;
  closed_ = true;
  AppState& s = app_.state();
  // Taken before the question, which receives these settings and the profile path, so that a
  // profile written there can hold the new place.
  s.settings.mainWindowRect = {static_cast<int16_t>(x()), static_cast<int16_t>(y()),
                               static_cast<int16_t>(x() + width()), static_cast<int16_t>(y() + height())};
  if (!AskToSave(s.db, s.settings, app_.prompts(), s.profilePath)) {
    closed_ = false;  // the user stays with the data; a later close asks again
    return false;
  }
  // Nothing is let go until the close is certain: after this call App::printer() and
  // printerContext() have no object to return.
  app_.ReleasePrinter();
  s.db.persons.Clear();
  s.db.families.Clear();
  app_.Help(this, HelpCommand::Quit, 0);
  // Announced last, when the data have been cleared and the help told to quit.
  emit Closed();
  return true;
}

}  // namespace talvikko
