#include "platform/SharedPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "platform/FileDialogs.h"
#include "platform/ModalSeam.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

void MakePdfPrinter(QPrinter& printer) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(300);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

}  // namespace

SharedPrinter::SharedPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull()) {
    MakePdfPrinter(*printer_);
  } else {
    printer_->setPrinterName(system.printerName());
  }
}

SharedPrinter::~SharedPrinter() = default;

bool SharedPrinter::PrintsToPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

bool SharedPrinter::Print(QWidget* owner, Printout& printout) {
  const QString title = FromAnsi(printout.Title());
  printer_->setDocName(title);
  // Named before the print dialog, so that it proposes this file and keeps another one the
  // user types there.
  if (PrintsToPdf() && !fileChosenBySetup_) printer_->setOutputFileName(QDir::current().filePath(title + ".pdf"));
  PageRange range{1, 1 << 20};
  if (printout.WantsPrintDialog()) {
    // The print dialog itself asks before it lets a file be replaced.
    const auto chosen = Seam().PrintDialog(owner, *printer_, printout.PageCount());
    if (!chosen) return false;
    range = *chosen;
  } else if (PrintsToPdf() && !MayReplace(owner, ToFileName(printer_->outputFileName()))) {
    // Another printout's pages printed into the same file before are kept.
    return false;
  }
  lastOutputFile_ = printer_->outputFileName();

  QPainter painter;
  if (!painter.begin(printer_.get())) {
    if (PrintsToPdf()) {  // a folder without write access, a full disk
      Seam().MessageBox(owner, FromAnsi(LoadText(text_id::kPdfNotWritten)) + lastOutputFile_,
                        FromAnsi(LoadText(text_id::kMessageCaption)), MessageIcon::Information, MessageButtons::Ok);
    } else {
      Seam().MessageBox(owner, QObject::tr("The printer could not be started."), title, MessageIcon::Stop,
                        MessageButtons::Ok);
    }
    return false;
  }
  QProgressDialog abort(QObject::tr("Printing %1").arg(title), QObject::tr("Cancel"), 0, 0, owner);
  abort.setWindowTitle(QObject::tr("Printing"));
  // While the pages are sent only Cancel can be used, so that nothing the printout reads is
  // closed under it.
  abort.setWindowModality(Qt::ApplicationModal);
  abort.setMinimumDuration(0);
  abort.show();
  QtDeviceContext dc(&painter, printer_.get());
  printout.BeginPrinting(dc);
  bool cancelled = false;
  for (int page = range.from; page <= range.to && printout.HasPage(page); ++page) {
    if (page > range.from) printer_->newPage();
    abort.setLabelText(QObject::tr("Printing %1, page %2").arg(title).arg(page));
    printout.PrintPage(page, dc);
    QCoreApplication::processEvents();
    if (abort.wasCanceled()) {
      cancelled = true;
      printer_->abort();
      break;
    }
  }
  printout.EndPrinting();
  if (!cancelled) painter.end();
  return !cancelled;
}

bool SharedPrinter::Setup(QWidget* owner) {
  if (!Seam().PrinterSetup(owner, *printer_)) return false;
  fileChosenBySetup_ = PrintsToPdf() && !printer_->outputFileName().isEmpty();
  return true;
}

std::unique_ptr<DeviceContext> SharedPrinter::CreateDeviceContext() {
  return std::make_unique<QtDeviceContext>(nullptr, printer_.get());
}

}  // namespace talvikko
