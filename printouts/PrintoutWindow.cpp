/*
 * Shows the printout of the shared print context and passes it on to the printer or a text file.
 * The window keeps no printout of its own: painting, printing and writing all start from the
 * context in PrintoutsState, which must be filled before the window is constructed. Menu commands
 * arrive in OnCommand; a new printer, font or window size goes through UpdatePreviewMetrics and
 * then a repaint. The constructor sets windowOpen, and the destructor drops the print list and
 * clears the flag.
 */
#include "printouts/PrintoutWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "dialogkit/DialogBase.h"
#include "platform/Bitmaps.h"
#include "platform/FileDialogs.h"
#include "platform/ModalSeam.h"
#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"
#include "printouts/ListPrintout.h"
#include "printouts/Preview.h"
#include "printouts/PrintoutKinds.h"
#include "printouts/PrintoutTitle.h"
#include "printouts/TextFileWriter.h"
#include "resources/StringTable.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/PrintoutsIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "shell/PrintFont.h"

namespace talvikko {
namespace {

namespace cmd = menu_id::list_window;

constexpr int kScrollUnitX = 50;
constexpr int kScrollUnitY = 20;
constexpr int kInitialScrollRange = 200;
constexpr const char* kTextFilePattern = "*.txt";

// "LIST_INFO": the page count of the printout, in a read-only text.
class InformationDialog : public DialogBase {
 public:
  InformationDialog(QWidget* parent, std::string text) : DialogBase(parent, "LIST_INFO"), text_(std::move(text)) {}

 protected:
  void SetupWindow() override { SetItemText(ctl::list_info::kText, text_); }

 private:
  std::string text_;
};

}  // namespace

PrintoutWindow::PrintoutWindow(QWidget* owner, App& app)
    : Window(owner, "listwindowmenu"),
      app_(app),
      printFont_(app.settings().printoutFont),
      // The print list refers to persons by number: a new database gives the numbers to
      // others, and a person erased leaves the printout.
      watch_(app.db().observers, {.replaced = [this] { close(); }, .changed = [this] { DataChanged(); }}) {
  setObjectName(QStringLiteral("winlistwindow"));
  setWindowIcon(LoadIcon("listwindow"));
  QPalette palette = Client()->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  Client()->setPalette(palette);
  Client()->setAutoFillBackground(true);
  SetScrollUnits(kScrollUnitX, kScrollUnitY);
  // A provisional range; Paint replaces it once the height of the pages is known.
  SetScrollRange(0, kInitialScrollRange);

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  move(screen.topLeft() + QPoint(10, 10));
  resize(screen.width() - 20, screen.height() - 20);
  if (app.settings().fullSizeWindows[Settings::kFullSizePrintoutWindows]) setWindowState(windowState() | Qt::WindowMaximized);

  PrintoutsState& printouts = app.printouts();
  setWindowTitle(FromAnsi(PrintoutTitle(printouts.context)));
  Client()->setAccessibleName(windowTitle());
  printouts.windowOpen = true;
  printouts.context.fileFlag = false;
  const PrintoutKind* kind = FindPrintoutKind(printouts.context.printoutType);
  // A printout type without a known kind leaves the command disabled too.
  EnableMenuItem(cmd::kWriteToFile, kind && kind->writesTextFile);
  UpdatePreviewMetrics();
}

PrintoutWindow::~PrintoutWindow() {
  PrintoutsState& printouts = app_.printouts();
  // This also sets the context's list pointer to null, so it does not go on pointing to freed
  // items.
  printouts.DiscardPrintList();
  printouts.windowOpen = false;
}

void PrintoutWindow::DataChanged() {
  // The cast gives null for a missing list and for lists of another class; these stay as they are
  // and are just drawn again.
  if (auto* persons = dynamic_cast<PersonPrintList*>(app_.printouts().printList.get())) persons->DropErased();
  Client()->update();
}

void PrintoutWindow::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case cmd::kExit: close(); break;
    case cmd::kPrint: Print(); break;
    case cmd::kWriteToFile: WriteToFile(); break;
    case cmd::kPrintSetup: PrintSetup(); break;
    case cmd::kFontSetup: FontSetup(); break;
    case cmd::kInformation: Information(); break;
    case cmd::kHelp: app_.Help(this, HelpCommand::Context, help_id::kPrintoutWindow); break;
    default: Window::OnCommand(id, notifyCode, param);
  }
}

void PrintoutWindow::UpdatePreviewMetrics() {
  PrintContext& context = app_.printouts().context;
  // The metrics go into the context before the scales, which depend on them as well as on the
  // client's width. Callers ask for the repaint themselves.
  SetPrinterMetrics(context, app_.printerContext());
  SetPreviewScales(context, ClientSize().width());
}

void PrintoutWindow::ClientResized(QSize) {
  UpdatePreviewMetrics();
  Client()->update();
}

void PrintoutWindow::Paint(QPainter& painter, const QRect& area) {
  QtDeviceContext dc(&painter, Client(), area);
  PrintContext& context = app_.printouts().context;
  const PreviewPages pages = PaintPreview(dc, context, printFont_);
  // Far enough down for the bottom of the last sheet to reach the bottom of the window.
  const int below = pages.bottom + PreviewPaper(context).marginY - ClientSize().height();
  // Rounds up to whole scroll units so that the last pixels can be reached: 45 pixels too many
  // give (45 + 19) / 20 = 3 units. When the pages fit, the range stays at 0.
  SetScrollRange(0, std::max(0, (below + kScrollUnitY - 1) / kScrollUnitY));
  Client()->setAccessibleDescription(FromAnsi(InformationText(context)).simplified());
}

void PrintoutWindow::Print() {
  // Paper needs neither the offsets nor the scales of the preview, and changing a copy leaves the
  // preview as it is. The copy still refers to the same print list.
  PrintContext copy = app_.printouts().context;
  copy.previewFlag = false;
  copy.previewContext = nullptr;
  copy.pageTop = copy.pageLeft = 0;
  copy.horizontalScale = copy.verticalScale = 1.0;
  copy.lineHeight = PrintLineHeight(printFont_);
  ListPrintout printout(copy, printFont_);
  // CanClose answers false while this is set: the destructor would discard the list that the
  // copied context refers to.
  printing_ = true;
  app_.printer().Print(this, printout);
  printing_ = false;
}

void PrintoutWindow::WriteToFile() {
  PrintoutsState& printouts = app_.printouts();
  const std::optional<std::string> name = AskSaveFileName(this, kTextFilePattern, printouts.textFileName);
  if (!name) return;
  // Stored before the writing, so the next file dialog gets this name even after a failure.
  printouts.textFileName = *name;
  // Works on the shared context, not on a copy; WritePrintoutText sets the file flag and clears it
  // at the end.
  switch (WriteTextFile(printouts.context, std::filesystem::path(*name))) {
    case TextFileResult::Written: ShowMessage(text_id::kWriteToFileEnded); break;
    case TextFileResult::NotCreated: ShowMessage(text_id::kTextFileNotCreated, *name); break;
    case TextFileResult::NotWritten: ShowMessage(text_id::kTextFileNotWritten, *name); break;
  }
  activateWindow();
}

void PrintoutWindow::ShowMessage(int text, std::string_view fileName) {
  QString message = FromAnsi(LoadText(text));
  if (!fileName.empty()) message += QLatin1Char('\n') + FromFileName(fileName);
  Seam().MessageBox(this, message, FromAnsi(LoadText2(text_id::kMessageCaption)), MessageIcon::Information,
                    MessageButtons::Ok);
}

void PrintoutWindow::PrintSetup() {
  if (!app_.printer().Setup(this)) return;
  // The metrics are read from the printer context, so it has to be renewed before they are taken
  // again.
  app_.RenewPrinterContext();
  UpdatePreviewMetrics();
  Client()->update();
}

void PrintoutWindow::FontSetup() {
  if (!ChoosePrintFont(printFont_, this, app_)) return;
  UpdatePreviewMetrics();
  Client()->update();
}

void PrintoutWindow::Information() {
  // repaint() paints before it returns, whereas update() would leave the painting until after the
  // text below is made.
  Client()->repaint();  // the page count is the one the preview gives
  InformationDialog information(this, InformationText(app_.printouts().context));
  information.Execute();
}

PrintoutWindow* OpenPrintoutWindow(QWidget* owner, App& app) {
  if (app.printouts().windowOpen) return nullptr;
  auto* window = new PrintoutWindow(owner, app);
  // Closing then deletes the window, which runs the destructor and so allows the next window. A
  // caller that keeps the pointer needs a QPointer or the like.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace talvikko
