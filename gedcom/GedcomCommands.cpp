/*
 * Each command asks for a file name first, does its work inside a scope that holds the wait
 * cursor, and shows its message once that scope has ended. Cancelling a dialog ends the command
 * quietly. An import travels as an ImportResult of its own: it is filled, checked for refusal,
 * handed to the status dialog and only then moved into the database by AdoptImport.
 */
#include "gedcom/GedcomCommands.h"

#include <QApplication>
#include <optional>
#include <string>

#include "dialogkit/ProgressGauge.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/ImportStatusDialog.h"
#include "model/DatabaseFile.h"
#include "platform/Broadcast.h"
#include "platform/FileDialogs.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"

namespace talvikko {
namespace {

constexpr const char* kGedcomPattern = "*.GED";

// The wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
  // restore twice.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void RunGedcomExport(QWidget* owner, App& app) {
  const std::optional<std::string> chosen = AskSaveFileName(owner, kGedcomPattern, kGedcomPattern);
  if (!chosen) return;
  // The lambda runs at once and its return destroys the wait cursor, so the messages below appear
  // after it is gone.
  const WriteOutcome outcome = [&] {
    const WaitCursor wait;
    return ExportGedcomFile(app.db(), app.settings(), app.state().todayText, *chosen);
  }();
  switch (outcome) {
    case WriteOutcome::kWritten: ShowMessage(msg::kExportCompleted, false, owner); break;
    case WriteOutcome::kCannotCreate: ShowMessage(msg::kCannotOpen, true, owner); break;
    case WriteOutcome::kIncomplete: ShowMessage(msg::kWriteIncomplete, true, owner); break;
  }
}

bool RunGedcomImport(QWidget* owner, App& app) {
  AppState& s = app.state();
  if (!AskToSave(s.db, s.settings, app.prompts(), s.profilePath)) return false;
  const std::optional<std::string> chosen = AskOpenFileName(owner, kGedcomPattern, kGedcomPattern);
  return chosen && ImportGedcomFileChosen(owner, app, *chosen);
}

bool ImportGedcomFileChosen(QWidget* owner, App& app, const std::string& fileName) {
  AppState& s = app.state();
  // The new records are read beside the database, which stays whole until the import is
  // known to go ahead.
  std::optional<ImportResult> result;
  {
    const WaitCursor wait;
    ProgressGauge gauge(owner, LoadText(text_id::kImporting));
    ImportCallbacks callbacks;
    // The gauge is declared before the callbacks and so outlives this reference to it; both go at
    // the end of the block, before a message can appear.
    callbacks.progress = [&gauge](int done, int total) { gauge.Progress(done, total); };
    callbacks.unknownLine = [](std::string_view line) { BroadcastText(line); };
    result = ImportGedcomFile(fileName, s.settings, callbacks);
  }
  if (!result) {
    ShowMessage(msg::kCannotOpen, true, owner);
    return false;
  }
  switch (result->refusal) {
    case Refusal::kNone: break;
    case Refusal::kUnreadableEncoding: ShowMessage(msg::kUnreadableEncoding, true, owner); return false;
    case Refusal::kNotGedcom: ShowMessage(msg::kNotGedcom, true, owner); return false;
    case Refusal::kTooManyRecords: ShowMessage(msg::kTooManyRecords, true, owner); return false;
  }

  // Parent-owned, and it frees itself when the user closes it.
  auto* status = new ImportStatusDialog(owner, app);
  // This call and the copy of readToEnd come before AdoptImport, which moves the persons and
  // families out of the result.
  status->ShowResult(*result);
  const bool readToEnd = result->readToEnd;
  AdoptImport(s.db, std::move(*result), fileName);
  status->Create();
  if (!readToEnd) ShowMessage(msg::kReadStopped, true, owner);
  return true;
}

}  // namespace talvikko
