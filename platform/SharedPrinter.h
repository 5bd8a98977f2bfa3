#pragma once
// The shared printer: the system's default printer when there is one, else a PDF printer
// (A4, 300 pixels per inch, 6.35 mm margins) writing a file named after the document in the
// current directory. It prints printout objects page by page, runs the printer setup and
// gives device contexts for the current printer.

#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/DeviceContext.h"
#include "platform/Printout.h"

class QWidget;

namespace talvikko {

class SharedPrinter {
 public:
  SharedPrinter();
  ~SharedPrinter();
  SharedPrinter(const SharedPrinter&) = delete;
  SharedPrinter& operator=(const SharedPrinter&) = delete;

  QPrinter& printer() { return *printer_; }
  bool PrintsToPdf() const;

  // Prints the printout: the print dialog first when it asks for one, then every page while
  // an abort dialog is shown. Without the dialog, a PDF file already there is replaced only
  // when the user says so. False when cancelled or failed; failures are reported here.
  bool Print(QWidget* owner, Printout& printout);
  // The printer setup dialog; true when the user chose a printer.
  bool Setup(QWidget* owner);
  // A new context for measuring on the current printer.
  std::unique_ptr<DeviceContext> CreateDeviceContext();

  // The file that the last job printed to a PDF file went to (tests and messages).
  QString LastOutputFile() const { return lastOutputFile_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  bool fileChosenBySetup_ = false;
  QString lastOutputFile_;
};

}  // namespace talvikko
