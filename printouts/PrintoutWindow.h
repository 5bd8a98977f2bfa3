#pragma once
// The printout window: the printout of the print context as a preview of white pages on
// grey, at most 25 of them, scaled to the window's width; it prints the printout, writes it to
// a text file, runs the printer setup and the choice of the print font and tells how many
// pages the printout has. At most one exists at a time; closing it discards the print list.

#include <cstdint>
#include <string_view>

#include "model/DatabaseObserver.h"
#include "platform/LogFont.h"
#include "platform/Window.h"

namespace talvikko {

class App;

class PrintoutWindow : public Window {
  Q_OBJECT
 public:
  // Owned by the window that opened it, and closed with it.
  PrintoutWindow(QWidget* owner, App& app);
  ~PrintoutWindow() override;

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  void Paint(QPainter& painter, const QRect& area) override;
  void ClientResized(QSize size) override;
  bool CanClose() override { return !printing_; }

 private:
  // The scales of the preview for the client's width and the printer's metrics.
  void UpdatePreviewMetrics();
  void Print();
  void WriteToFile();
  void PrintSetup();
  void FontSetup();
  void Information();
  // The message of the string table, and below it the file it is about, if any.
  void ShowMessage(int text, std::string_view fileName = {});
  // The records changed: persons erased since leave the print list, and the pages are drawn again.
  void DataChanged();

  App& app_;
  // The print font of the settings, changed in place by the font choice.
  LogFont& printFont_;
  bool printing_ = false;
  DatabaseWatch watch_;
};

// Opens the printout window for the print context, unless one is open already (then none).
PrintoutWindow* OpenPrintoutWindow(QWidget* owner, App& app);

}  // namespace talvikko
