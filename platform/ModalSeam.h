#pragma once
// The one seam through which every modal dialog, message box, file dialog, font dialog,
// print dialog and beep passes. The program uses the real one; tests install a script of
// answers, so whole user flows run headless.

#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/LogFont.h"

class QWidget;
class QPrinter;

namespace talvikko {

class Dialog;

enum class MessageIcon { Information, Question, Exclamation, Stop };
enum class MessageButtons { Ok, YesNo };

struct PageRange {
  int from = 1;
  int to = 1;
};

class ModalSeam {
 public:
  virtual ~ModalSeam() = default;

  // Runs a dialog made from its template modally and returns its end code.
  virtual int RunDialog(Dialog& dialog) = 0;
  // A message box; returns kIdOk, kIdYes or kIdNo.
  virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                         MessageButtons buttons) = 0;
  virtual void Beep() = 0;
  // File dialogs with a file pattern such as "*.GEN" (matched without regard to case) and a
  // proposed name; the path as the user gave it, or none when cancelled. The commands reach
  // them through FileDialogs.h, which adds the extension, takes a typed pattern as a filter and
  // asks before a file is replaced.
  virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& pattern, const QString& proposed) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* owner, const QString& pattern, const QString& proposed) = 0;
  // The font dialog, starting from a font description in the printer's pixels.
  virtual std::optional<LogFont> ChooseFont(QWidget* owner, const LogFont& initial, QPrinter& printer) = 0;
  // The print dialog (page range, copies) for a printout of pageCount pages; none when cancelled.
  virtual std::optional<PageRange> PrintDialog(QWidget* owner, QPrinter& printer, int pageCount) = 0;
  // The printer setup dialog: choose the printer and its settings; false when cancelled.
  virtual bool PrinterSetup(QWidget* owner, QPrinter& printer) = 0;
  // A pop-up menu of (command id, text) items at a point of the owner; the chosen id, or 0.
  virtual int PopupMenu(QWidget* owner, QPoint at, const std::vector<std::pair<int, QString>>& items) = 0;
};

// The seam in use: the real one unless a test installed another.
ModalSeam& Seam();

// Installs a seam for as long as it lives (tests), then puts the previous one back.
class ScopedSeam {
 public:
  explicit ScopedSeam(ModalSeam& seam);
  ~ScopedSeam();
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  ModalSeam* previous_;
};

// The seam that shows real dialogs to the user.
class ScreenSeam : public ModalSeam {
 public:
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
};

// A file-dialog name filter that matches the pattern without regard to case ("*.GEN" also
// finds "family.gen").
QString CaseInsensitiveFilter(const QString& pattern);

}  // namespace talvikko
