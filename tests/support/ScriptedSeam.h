#pragma once
// The modal seam for tests: a script of what the user is expected to see and how they answer.
// Each modal dialog, message box or file dialog takes the next step of the script; anything
// unexpected fails the test. Dialog steps play the user's part on the real dialog (typing,
// pressing buttons by control id) and must end it.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Messages.h"
#include "platform/ModalSeam.h"

namespace talvikko::testing {

class ScriptedSeam : public ModalSeam {
 public:
  using DialogAction = std::function<void(Dialog&)>;

  ScriptedSeam();
  ~ScriptedSeam() override;

  // The next modal dialog must be made from this resource; act plays the user's part.
  ScriptedSeam& ExpectDialog(std::string resourceName, DialogAction act);
  // The next dialog is answered by pressing the button with this id.
  ScriptedSeam& ExpectDialogPress(std::string resourceName, int buttonId);
  // The next message box must show this text; it is answered with the button given.
  ScriptedSeam& ExpectMessage(QString text, int answer = kIdOk);
  ScriptedSeam& ExpectOpenFile(std::optional<QString> answer);
  ScriptedSeam& ExpectSaveFile(std::optional<QString> answer);
  ScriptedSeam& ExpectFont(std::optional<LogFont> answer);
  ScriptedSeam& ExpectPrintDialog(std::optional<PageRange> answer);
  ScriptedSeam& ExpectPrinterSetup(bool answer);
  // The next pop-up menu is answered by choosing the item with this id (0: dismissed).
  ScriptedSeam& ExpectPopup(int chosenId);

  // What the program showed, in order: "dialog NAME", "message TEXT", "open PATTERN", ...
  const std::vector<std::string>& Log() const { return log_; }
  int Beeps() const { return beeps_; }
  bool AllStepsTaken() const { return steps_.empty(); }
  // Details of the last message box and file dialog.
  QString LastCaption() const { return lastCaption_; }
  MessageIcon LastIcon() const { return lastIcon_; }
  QString LastPattern() const { return lastPattern_; }
  QString LastProposed() const { return lastProposed_; }
  // The font the last font dialog started from.
  LogFont LastInitialFont() const { return lastInitialFont_; }

  int RunDialog(Dialog& dialog) override;
  int MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                 MessageButtons buttons) override;
  void Beep() override;
  std::optional<QString> OpenFileName(QWidget* owner, const QString& pattern, const QString& proposed) override;
  std::optional<QString> SaveFileName(QWidget* owner, const QString& pattern, const QString& proposed) override;
  std::optional<LogFont> ChooseFont(QWidget* owner, const LogFont& initial, QPrinter& printer) override;
  std::optional<PageRange> PrintDialog(QWidget* owner, QPrinter& printer, int pageCount) override;
  bool PrinterSetup(QWidget* owner, QPrinter& printer) override;
  int PopupMenu(QWidget* owner, QPoint at, const std::vector<std::pair<int, QString>>& items) override;
  // The items and place of the last pop-up menu.
  const std::vector<std::pair<int, QString>>& LastPopupItems() const { return lastPopupItems_; }
  QPoint LastPopupPoint() const { return lastPopupPoint_; }

 private:
  enum class Kind { Dialog, Message, Open, Save, Font, Print, Setup, Popup };
  struct Step {
    Kind kind;
    std::string name;  // dialog resource or message text
    DialogAction act;
    int answer = 0;
    std::optional<QString> file;
    std::optional<LogFont> font;
    std::optional<PageRange> range;
  };
  static const char* KindName(Kind kind);
  ScriptedSeam& Expect(Step step);
  std::optional<Step> Take(Kind kind, const std::string& what);

  std::deque<Step> steps_;
  std::vector<std::string> log_;
  int beeps_ = 0;
  QString lastCaption_;
  MessageIcon lastIcon_ = MessageIcon::Information;
  QString lastPattern_;
  QString lastProposed_;
  LogFont lastInitialFont_;
  std::vector<std::pair<int, QString>> lastPopupItems_;
  QPoint lastPopupPoint_;
  ScopedSeam installed_;
};

}  // namespace talvikko::testing
