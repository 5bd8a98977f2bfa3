#include "trees/TreePrintWindow.h"

#include <string>

#include "platform/QtDeviceContext.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "shell/Messages.h"
#include "shell/PrintFont.h"
#include "trees/TreeBoundMessage.h"
#include "trees/TreeFrame.h"
#include "trees/TreePrintout.h"

namespace talvikko {
namespace {

namespace tp = menu_id::tree_print;

void ShowPagesCutMessage(QWidget* owner, int pages) {
  ShowInformation(LoadText(text_id::kTreePagesCut) + std::to_string(pages) + LoadText(text_id::kTreePagesShown), owner);
}

}  // namespace

TreePrintWindow::TreePrintWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                                 uint16_t maxGenerations)
    : Window(nullptr, "treeprintmenu"),
      app_(app),
      font_(app.settings().treePrintFont),
      layout_(app.db(), kind, flags),
      // As in the tree window: persons are found by number, so a new database closes the
      // window, and a change of the records shows at the next paint.
      watch_(app.db().observers, {.replaced = [this] { close(); }, .changed = [this] { Client()->update(); }}) {
  DressTreeWindow(*this, kind);
  Client()->setAccessibleName(windowTitle());
  built_ = Build(proband, maxGenerations, layout_);
  PlaceTreeWindow(*this, app.settings());
  LayOut();
}

TreePrintWindow::~TreePrintWindow() = default;

void TreePrintWindow::LayOut() {
  print_ = LayOutForPrinter(layout_, app_.printerContext(), font_);
  const QSize client = ClientSize();
  preview_ = PreviewOfGrid(print_.grid, {client.width(), client.height()}, print_.pixelsPerMmAcross,
                           print_.pixelsPerMmDown);
  // What the picture of the grid shows, for those who cannot see it.
  const PageGrid& grid = print_.grid;
  Client()->setAccessibleDescription(
      FromAnsi(LoadText(text_id::kTreePageCount) + std::to_string(grid.PageCount()) + LoadText(text_id::kTreePagesAcross) +
               std::to_string(grid.across) + LoadText(text_id::kTreePagesDown) + std::to_string(grid.down)));
}

void TreePrintWindow::Relayout() {
  LayOut();
  Client()->update();
  if (print_.grid.cut) ShowPagesCutMessage(this, print_.grid.PageCount());
}

void TreePrintWindow::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case tp::kExit: close(); break;
    case tp::kPrint: Print(); break;
    case tp::kPrintSetup:
      if (app_.printer().Setup(this)) app_.RenewPrinterContext();
      Relayout();
      break;
    case tp::kFontSetup:
      ChoosePrintFont(font_, this, app_);
      Relayout();
      break;
    case tp::kHelp: app_.Help(this, HelpCommand::Context, help_id::kTreePrintWindow); break;
    default: Window::OnCommand(id, notifyCode, param);
  }
}

void TreePrintWindow::Print() {
  // The job keeps its own grid: the window may be laid out again while the pages are sent.
  const TreePrintLayout print = print_;
  TreePrintout printout(layout_, print, font_);
  app_.printer().Print(this, printout);
}

void TreePrintWindow::Paint(QPainter& painter, const QRect& area) {
  QtDeviceContext dc(&painter, Client(), area);
  DrawTreePreview(dc, layout_, print_, preview_, font_);
}

void TreePrintWindow::ClientResized(QSize) {
  LayOut();
  Client()->update();
}

TreePrintWindow* OpenTreePrintWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                                     uint16_t maxGenerations) {
  // A top-level window has no parent to own it; it owns itself until it is closed.
  auto* window = new TreePrintWindow(app, proband, flags, kind, maxGenerations);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  if (window->cut()) ShowTreeBoundMessage(window, window->generationsShown());
  if (window->printLayout().grid.cut) ShowPagesCutMessage(window, window->printLayout().grid.PageCount());
  return window;
}

}  // namespace talvikko
