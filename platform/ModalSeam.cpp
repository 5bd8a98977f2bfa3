/*
 * Holds the one pointer to the seam in use and implements the seam that shows real Qt dialogs.
 * Callers reach it through Seam(), and a ScopedSeam swaps the pointer for its lifetime. The dialog
 * methods block until the user answers, then turn Qt's answer into the program's ids, page ranges,
 * font records or an empty optional.
 */
#include "platform/ModalSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Dialog.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"

namespace talvikko {
namespace {

// Returns a reference to the pointer itself so that ScopedSeam can assign to it. The function
// statics are built on first call, so the screen seam is ready however early it is asked for.
ModalSeam*& CurrentSeam() {
  static ScreenSeam screen;
  static ModalSeam* current = &screen;
  return current;
}

}  // namespace

ModalSeam& Seam() { return *CurrentSeam(); }

// Saves the old pointer before replacing it. The seam is not owned and must outlive this object;
// nested scopes must end in reverse order, as locals do.
ScopedSeam::ScopedSeam(ModalSeam& seam) : previous_(CurrentSeam()) { CurrentSeam() = &seam; }
ScopedSeam::~ScopedSeam() { CurrentSeam() = previous_; }

// Each letter becomes a two-letter set: "*.GEN" gives "*.GEN (*.[Gg][Ee][Nn])". Digits and
// punctuation stay as they are.
QString CaseInsensitiveFilter(const QString& pattern) {
  QString glob;
  for (const QChar c : pattern) {
    if (c.isLetter()) {
      glob += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
    } else {
      glob += c;
    }
  }
  return QStringLiteral("%1 (%2)").arg(pattern, glob);
}

int ScreenSeam::RunDialog(Dialog& dialog) {
  dialog.Open();
  // Without this return, exec() would start a loop for a dialog that already has its result.
  if (dialog.Ended()) return dialog.Result();  // ended while it was set up
  dialog.setModal(true);
  dialog.exec();
  return dialog.Result();
}

int ScreenSeam::MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                           MessageButtons buttons) {
  QMessageBox box(owner);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
  }
  if (buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Only Yes is compared, so closing the box with Escape counts as No.
    return box.exec() == QMessageBox::Yes ? kIdYes : kIdNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return kIdOk;
}

void ScreenSeam::Beep() { QApplication::beep(); }

namespace {

// The file dialog of the desktop. A proposed name that is a pattern opens the dialog in its
// folder with an empty name; the questions about replacing a file are the program's own.
std::optional<QString> RunFileDialog(QWidget* owner, const QString& pattern, const QString& proposed,
                                     QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, QString(), QString(), CaseInsensitiveFilter(pattern));
  dialog.setAcceptMode(mode);
  // AnyFile lets the user name a file that does not exist yet when saving.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QFileInfo start(proposed);
  if (start.fileName().contains(QLatin1Char('*')) || start.fileName().contains(QLatin1Char('?'))) {
    dialog.setDirectory(start.absolutePath());
  } else if (!proposed.isEmpty()) {
    dialog.selectFile(proposed);
  }
  // An accepted dialog without a selection counts as cancelled, which keeps first() off an empty
  // list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> ScreenSeam::OpenFileName(QWidget* owner, const QString& pattern, const QString& proposed) {
  return RunFileDialog(owner, pattern, proposed, QFileDialog::AcceptOpen);
}

std::optional<QString> ScreenSeam::SaveFileName(QWidget* owner, const QString& pattern, const QString& proposed) {
  return RunFileDialog(owner, pattern, proposed, QFileDialog::AcceptSave);
}

std::optional<LogFont> ScreenSeam::ChooseFont(QWidget* owner, const LogFont& initial, QPrinter&) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, FontFromLogFont(initial), owner, QString(),
                                            QFontDialog::ScalableFonts);
  // getFont returns a font even on cancel, so only ok tells the two apart. On success, initial
  // supplies the record fields that a Qt font does not carry.
  if (!ok) return std::nullopt;
  return LogFontFromFont(chosen, initial);
}

std::optional<PageRange> ScreenSeam::PrintDialog(QWidget* owner, QPrinter& printer, int pageCount) {
  QPrintDialog dialog(&printer, owner);
  // An empty printout still gets the valid range 1 to 1.
  dialog.setMinMax(1, std::max(1, pageCount));
  dialog.setFromTo(1, std::max(1, pageCount));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The from and to pages count only when the user chose a range. Of 12 pages, choosing 3 to 5
  // gives {3, 5}; printing all gives {1, 12}.
  if (printer.printRange() == QPrinter::PageRange) return PageRange{printer.fromPage(), printer.toPage()};
  return PageRange{1, std::max(1, pageCount)};
}

// Uses the print dialog for setup: accepting it stores the choices in printer, and nothing is
// printed until a painter begins on that printer.
bool ScreenSeam::PrinterSetup(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QObject::tr("Print Setup"));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

// Each id travels in its action's data. Since 0 reports a dismissed menu, no item should use 0 as
// its id.
int ScreenSeam::PopupMenu(QWidget* owner, QPoint at, const std::vector<std::pair<int, QString>>& items) {
  QMenu menu(owner);
  for (const auto& [id, text] : items) menu.addAction(text)->setData(id);
  // The point is relative to the owner; without an owner it is taken as a screen position.
  const QAction* chosen = menu.exec(owner ? owner->mapToGlobal(at) : at);
  return chosen ? chosen->data().toInt() : 0;
}

}  // namespace talvikko
