#pragma once
// The tree window: one ancestor, descendant or combination tree on the screen, laid out
// once when the window opens, scrolled so that the proband's box is in view. Detail mode
// shows the tree at full size with scroll bars; the overview shows all of it scaled to the
// window, with a red rectangle marking what detail mode shows, which the user drags to
// choose another part.

#include <QImage>
#include <cstdint>
#include <memory>

#include "model/DatabaseObserver.h"
#include "model/Person.h"
#include "model/Settings.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"
#include "trees/TreeBuild.h"
#include "trees/TreeKind.h"
#include "trees/TreeLayout.h"

namespace talvikko {

class App;

class TreeWindow : public Window {
  Q_OBJECT
 public:
  // A top-level window without a parent. flags is the tree kind's set in the settings, read
  // again at every paint; the tree shows maxGenerations generations beyond the proband, or
  // fewer when so many would pass the most boxes a tree holds.
  TreeWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind, uint16_t maxGenerations);
  ~TreeWindow() override;

  bool overview() const { return overview_; }
  // The overview's scale for the client area's present size.
  double scale() const;
  // In overview pixels; meaningful in overview mode.
  const Rect& viewRectangle() const { return view_; }
  // The scroll position detail mode had when the overview was entered.
  Point savedScrollPosition() const { return savedScroll_; }
  Size treeSize() const { return tree_; }
  // Whether the tree has fewer generations than asked, to stay within the bound, and how
  // many beyond the proband it shows.
  bool cut() const { return built_.cut; }
  int generationsShown() const { return built_.generationLimit - 1; }
  const TreeNode& root() const { return layout_.Root(); }
  const TreeLayout& layout() const { return layout_; }

 protected:
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  void Paint(QPainter& painter, const QRect& area) override;
  void ClientMousePress(QMouseEvent* e) override;
  void ClientMouseMove(QMouseEvent* e) override;
  void ClientResized(QSize size) override;

 private:
  void LayOut();
  void SwitchMode();
  Size CurrentClientSize() const;
  void SetDetailScrollRange();
  // The view rectangle of the scroll position saved when the overview was entered.
  Rect ViewOfSavedScroll() const;
  void DrawViewRectangle(DeviceContext& dc) const;
  // Repaints where the view rectangle was and where it is now.
  void UpdateViewOutlines(const Rect& before, const Rect& after);
  void ScrollToProband();
  // Draws the whole overview's tree into the overview image.
  void DrawOverview();

  App& app_;
  TreeLayout layout_;
  BuiltTree built_{};
  Size tree_{1, 1};
  bool overview_ = false;
  Point savedScroll_{1, 1};
  Point lastMouse_;  // none while either coordinate is 0
  bool scrolledToProband_ = false;  // done once the client area has its size
  // The rectangle is drawn with every overview paint, since a repaint covers whole areas.
  Rect view_;
  DatabaseWatch watch_;
  // The overview's tree on a transparent ground, drawn when the whole window is painted: a
  // repaint of a part of it (the track of the dragged view rectangle) puts that part back,
  // over the rectangle as the tree is always drawn. Drawn again when the flags it shows change.
  QImage overviewImage_;
  TreeItemFlags overviewFlags_{};
};

// Makes a tree window for the proband and shows it, maximized when the settings ask for
// full-size tree windows, then says so when the tree was cut to the bound. The window
// deletes itself when it is closed.
TreeWindow* OpenTreeWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                           uint16_t maxGenerations);

}  // namespace talvikko
