#pragma once
// The tree print window: one tree laid out in the printer's pixels with the tree print font,
// cut into pages and shown as its numbered page grid with the tree drawn across it. It prints
// the pages the user chooses in the print dialog, and lays the tree out again at once when the
// printer, the font or the window's size changes.

#include <cstdint>

#include "model/DatabaseObserver.h"
#include "model/Person.h"
#include "model/Settings.h"
#include "platform/Window.h"
#include "trees/TreeBuild.h"
#include "trees/TreeKind.h"
#include "trees/TreeLayout.h"
#include "trees/TreePrinting.h"

namespace talvikko {

class App;

class TreePrintWindow : public Window {
  Q_OBJECT
 public:
  // A top-level window without a parent. flags is the tree kind's set in the settings, read
  // at every layout and paint; the tree has maxGenerations generations counting the
  // proband's, or fewer when so many would pass the most boxes a tree holds.
  TreePrintWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind, uint16_t maxGenerations);
  ~TreePrintWindow() override;

  const TreePrintLayout& printLayout() const { return print_; }
  const PagePreview& preview() const { return preview_; }
  const TreeNode& root() const { return layout_.Root(); }
  // Whether the tree has fewer generations than asked, to stay within the bound, and how
  // many it has, the proband's counted.
  bool cut() const { return built_.cut; }
  int generationsShown() const { return built_.generationLimit; }
  const TreeLayout& layout() const { return layout_; }

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  void Paint(QPainter& painter, const QRect& area) override;
  void ClientResized(QSize size) override;

 private:
  // Lays the tree out on the printer's context, cuts it into pages and fits the page grid into
  // the client area.
  void LayOut();
  // After a change of printer or font: lays out again, repaints, and says so when the grid
  // had to be cut.
  void Relayout();
  void Print();

  App& app_;
  // The tree print font of the settings, referred to in place, so a font choice is kept.
  LogFont& font_;
  TreeLayout layout_;
  BuiltTree built_{};
  TreePrintLayout print_;
  PagePreview preview_;
  DatabaseWatch watch_;
};

// Makes a tree print window for the proband and shows it, maximized when the settings ask for
// full-size tree windows. The window deletes itself when it is closed.
TreePrintWindow* OpenTreePrintWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                                     uint16_t maxGenerations);

}  // namespace talvikko
