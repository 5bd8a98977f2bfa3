#pragma once
// The application: start-up of everything the main window relies on (the dialog look, the
// date, the shared printer with its device context and font size factor, the record types,
// the printouts state), the help engine and the prompts through which the core asks the user.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "model/UserPrompts.h"
#include "platform/DeviceContext.h"
#include "platform/HelpEngine.h"
#include "platform/SharedPrinter.h"
#include "model/AppState.h"
#include "printouts/PrintoutsState.h"

namespace talvikko {

class App {
 public:
  // The start-up in its order, up to the creation of the main window.
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  AppState& state() { return state_; }
  // The print context and print list of the printouts, and their window's state.
  PrintoutsState& printouts() { return printouts_; }
  Database& db() { return state_.db; }
  Settings& settings() { return state_.settings; }

  SharedPrinter& printer() { return *printer_; }
  // The device context of the current printer, kept for the whole run; measuring happens on it.
  DeviceContext& printerContext() { return *printerContext_; }
  // After a printer setup: a new context for the chosen printer.
  void RenewPrinterContext();
  // (VERTRES ÷ VERTSIZE of the printer context at start-up) × 19.5 ÷ 72.
  double fontSizeFactor() const { return fontSizeFactor_; }
  // At close: the printer context and the printer are let go.
  void ReleasePrinter();

  HelpEngine& help() { return help_; }
  void Help(QWidget* owner, HelpCommand command, int data);

  // The core's way to the user, owned by the main window unless another owner is given.
  UserPrompts& prompts() { return *prompts_; }
  QWidget* mainWindow() const { return mainWindow_; }
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }


 private:
  AppState state_;
  PrintoutsState printouts_;
  std::unique_ptr<SharedPrinter> printer_;
  std::unique_ptr<DeviceContext> printerContext_;
  double fontSizeFactor_ = 1.0;
  HelpEngine help_;
  std::unique_ptr<UserPrompts> prompts_;
  QPointer<QWidget> mainWindow_;
};

}  // namespace talvikko
