#include "shell/Application.h"

#include <QDate>

#include "dialogkit/AccessibleControls.h"
#include "dialogkit/DialogLook.h"
#include "model/FileBytes.h"
#include "shell/SeamPrompts.h"

namespace talvikko {

App::App() : printouts_(state_.db, state_.settings, {}) {
  // A save past the file size limit is reported as a failed write.
  IgnoreFileSizeSignal();
  // 1. The dialog kit's shared drawing resources, and what screen readers learn of its controls.
  SharedLook();
  InstallAccessibleControls();
  // 2. Settings and dates: today's date, the shared printer with its context and the font size
  //    factor, the settings record type. The state starts with nothing changed and no
  //    function-key texts.
  const QDate today = QDate::currentDate();
  state_.dateRules = MakeDateRules(today.year());
  state_.todayText = MakeTodayText(today.year(), today.month(), today.day());
  printer_ = std::make_unique<SharedPrinter>();
  printerContext_ = printer_->CreateDeviceContext();
  const int vertSize = printerContext_->DeviceCaps(DeviceCap::VertSize);
  if (vertSize > 0)
    fontSizeFactor_ = static_cast<double>(printerContext_->DeviceCaps(DeviceCap::VertRes)) / vertSize * 19.5 / 72.0;
  RegisterSettingsType(state_.streamTypes);
  // 3. The printouts: the state starts without a printout window and with "*.txt" for
  //    "&Write to file"; their page header shows today's date.
  printouts_.context.todayText = state_.todayText;
  // 4. The record types of the database file.
  RegisterRecordTypes(state_.streamTypes);
  prompts_ = std::make_unique<SeamPrompts>(*this);
}

App::~App() = default;

void App::RenewPrinterContext() {
  if (printer_) printerContext_ = printer_->CreateDeviceContext();
}

void App::ReleasePrinter() {
  printerContext_.reset();
  printer_.reset();
}

void App::Help(QWidget* owner, HelpCommand command, int data) {
  help_.WinHelp(owner, state_.helpFileName, command, data);
}

}  // namespace talvikko
