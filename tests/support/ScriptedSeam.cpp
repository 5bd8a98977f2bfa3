/*
 * Answers the dialogs, message boxes, file, font and printer choosers and pop-up menus that the
 * code under test brings up, from a script written beforehand. The Expect functions queue steps,
 * and each request goes through Take, which logs it and uses up the step at the front, so the
 * script must follow the order of the requests. A request that does not fit its step fails the
 * test and gets a fallback answer, so that the code can run on. Steps still queued at destruction
 * fail the test too.
 */
#include "tests/support/ScriptedSeam.h"

#include <gtest/gtest.h>

#include "platform/TextCodec.h"
#include "resources/ResourceName.h"

namespace talvikko::testing {

// The kind's value is the index, so the names must stand in the order of the enumeration, and a
// new kind needs its name here.
const char* ScriptedSeam::KindName(Kind kind) {
  static const char* kNames[] = {"dialog", "message", "open", "save", "font", "print", "setup", "popup"};
  return kNames[static_cast<int>(kind)];
}

ScriptedSeam::ScriptedSeam() : installed_(*this) {}

// ADD_FAILURE does not stop the loop, so every step left over is reported.
ScriptedSeam::~ScriptedSeam() {
  for (const Step& s : steps_) {
    ADD_FAILURE() << "expected " << KindName(s.kind) << " '" << s.name << "' was never shown";
  }
}

ScriptedSeam& ScriptedSeam::Expect(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedSeam& ScriptedSeam::ExpectDialog(std::string resourceName, DialogAction act) {
  return Expect({.kind = Kind::Dialog, .name = std::move(resourceName), .act = std::move(act)});
}

// The button is captured by value because the action runs only later, when the dialog is shown.
ScriptedSeam& ScriptedSeam::ExpectDialogPress(std::string resourceName, int buttonId) {
  return ExpectDialog(std::move(resourceName), [buttonId](Dialog& d) { d.Press(buttonId); });
}

ScriptedSeam& ScriptedSeam::ExpectMessage(QString text, int answer) {
  return Expect({.kind = Kind::Message, .name = text.toStdString(), .answer = answer});
}

// The name serves only the failure text, since Take compares names just for dialogs and messages.
// An empty answer is handed back as no file chosen.
ScriptedSeam& ScriptedSeam::ExpectOpenFile(std::optional<QString> answer) {
  return Expect({.kind = Kind::Open, .name = "file-open dialog", .file = std::move(answer)});
}

ScriptedSeam& ScriptedSeam::ExpectSaveFile(std::optional<QString> answer) {
  return Expect({.kind = Kind::Save, .name = "file-save dialog", .file = std::move(answer)});
}

ScriptedSeam& ScriptedSeam::ExpectFont(std::optional<LogFont> answer) {
  return Expect({.kind = Kind::Font, .name = "font dialog", .font = answer});
}

ScriptedSeam& ScriptedSeam::ExpectPrintDialog(std::optional<PageRange> answer) {
  return Expect({.kind = Kind::Print, .name = "print dialog", .range = answer});
}

ScriptedSeam& ScriptedSeam::ExpectPrinterSetup(bool answer) {
  return Expect({.kind = Kind::Setup, .name = "printer setup", .answer = answer ? 1 : 0});
}

ScriptedSeam& ScriptedSeam::ExpectPopup(int chosenId) {
  return Expect({.kind = Kind::Popup, .name = "pop-up menu", .answer = chosenId});
}

// The request is logged before any check, so the log also holds the unexpected ones. A step that
// does not fit is used up all the same, and the next request meets the next step.
std::optional<ScriptedSeam::Step> ScriptedSeam::Take(Kind kind, const std::string& what) {
  log_.push_back(std::string(KindName(kind)) + " " + what);
  if (steps_.empty()) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << " '" << what << "'";
    return std::nullopt;
  }
  Step s = std::move(steps_.front());
  steps_.pop_front();
  const bool sameKind = s.kind == kind;
  const bool sameName = kind == Kind::Dialog ? SameResourceName(s.name, what)
                                             : (kind != Kind::Message || s.name == what);
  if (!sameKind || !sameName) {
    ADD_FAILURE() << "expected " << KindName(s.kind) << " '" << s.name << "' but got "
                  << KindName(kind) << " '" << what << "'";
    return std::nullopt;
  }
  return s;
}

// The step is taken before Open, so anything the dialog brings up while opening needs its steps
// after the dialog's own. The step is a copy already off the queue, so its action may bring up
// further dialogs.
int ScriptedSeam::RunDialog(Dialog& dialog) {
  const auto step = Take(Kind::Dialog, std::string(dialog.ResourceName()));
  dialog.Open();
  // A dialog that ends itself while opening uses up its step, but the action is not run and the
  // dialog's own result counts.
  if (dialog.Ended()) return dialog.Result();
  if (!step) return kIdCancel;
  dialog.show();
  step->act(dialog);
  // The action has to end the dialog. One left open is a failure and is answered as cancelled,
  // rather than waiting for a user.
  if (!dialog.Ended()) {
    ADD_FAILURE() << "dialog " << dialog.ResourceName().data() << " is still open after its script step";
    dialog.hide();
    return kIdCancel;
  }
  dialog.hide();
  return dialog.Result();
}

int ScriptedSeam::MessageBox(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons) {
  lastCaption_ = caption;
  lastIcon_ = icon;
  const auto step = Take(Kind::Message, text.toStdString());
  // Without a fitting step a yes/no question gets No and other messages get OK.
  if (!step) return buttons == MessageButtons::YesNo ? kIdNo : kIdOk;
  return step->answer;
}

void ScriptedSeam::Beep() { ++beeps_; }

std::optional<QString> ScriptedSeam::OpenFileName(QWidget*, const QString& pattern, const QString& proposed) {
  lastPattern_ = pattern;
  lastProposed_ = proposed;
  const auto step = Take(Kind::Open, pattern.toStdString());
  return step ? step->file : std::nullopt;
}

std::optional<QString> ScriptedSeam::SaveFileName(QWidget*, const QString& pattern, const QString& proposed) {
  lastPattern_ = pattern;
  lastProposed_ = proposed;
  const auto step = Take(Kind::Save, pattern.toStdString());
  return step ? step->file : std::nullopt;
}

std::optional<LogFont> ScriptedSeam::ChooseFont(QWidget*, const LogFont& initial, QPrinter&) {
  lastInitialFont_ = initial;
  const auto step = Take(Kind::Font, "font dialog");
  return step ? step->font : std::nullopt;
}

std::optional<PageRange> ScriptedSeam::PrintDialog(QWidget*, QPrinter&, int) {
  const auto step = Take(Kind::Print, "print dialog");
  return step ? step->range : std::nullopt;
}

bool ScriptedSeam::PrinterSetup(QWidget*, QPrinter&) {
  const auto step = Take(Kind::Setup, "printer setup");
  return step && step->answer != 0;
}

// The items and the place are kept for the test to look at. The scripted id is returned without
// being looked up among the items, and 0 is returned when no step fits.
int ScriptedSeam::PopupMenu(QWidget*, QPoint at, const std::vector<std::pair<int, QString>>& items) {
  lastPopupItems_ = items;
  lastPopupPoint_ = at;
  const auto step = Take(Kind::Popup, "pop-up menu");
  return step ? step->answer : 0;
}

}  // namespace talvikko::testing
