/*
 * Builds and lays out a tree once, then paints it in one of two modes. Detail mode draws the tree
 * directly at the scroll position. The overview draws the view rectangle first and then copies the
 * tree over it from a cached image. SwitchMode carries the position across: the scroll position
 * becomes view_ on entry, dragging moves view_, and leaving turns it back into a scroll position.
 * Since view_ is in overview pixels, it is tied to the client size it was computed for.
 */
#include "trees/TreeWindow.h"

#include <QImage>
#include <QMouseEvent>
#include <QRegion>

#include "platform/QtDeviceContext.h"
#include "resources/StringTable.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "trees/TreeBoundMessage.h"
#include "trees/TreeBuild.h"
#include "trees/TreeDrawing.h"
#include "trees/TreeFrame.h"
#include "trees/TreeMetrics.h"
#include "trees/TreePlacement.h"
#include "trees/TreeView.h"

namespace talvikko {
namespace {

constexpr int kExitCommand = menu_id::tree_window::kExit;
constexpr int kModeCommand = menu_id::tree_window::kOverview;
constexpr int kHelpCommand = menu_id::tree_window::kHelp;

const TreeStyle& ScreenStyle() {
  static const TreeStyle style{BoxLineChoice::Content, Colour{128, 0, 0}, kBlack, Colour{0, 128, 0},
                               Pen{PenStyle::Solid, 1, {0, 0, 128}}};
  return style;
}

}  // namespace

TreeWindow::TreeWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                       uint16_t maxGenerations)
    : Window(nullptr, "treewindowmenu"),
      app_(app),
      layout_(app.db(), kind, flags),
      // The tree refers to persons by number, which a new database gives to others; a change of
      // the records shows at the next paint, as the boxes read the persons then.
      watch_(app.db().observers, {.replaced = [this] { close(); }, .changed = [this] { Client()->update(); }}) {
  DressTreeWindow(*this, kind);
  SetScrollUnits(kTreeScrollUnitX, kTreeScrollUnitY);

  // The limit passed to Build counts the proband's own generation as well, hence the 1 added here
  // and taken off again in generationsShown: 4 generations beyond the proband are a limit of 5.
  built_ = Build(proband, maxGenerations + 1, layout_);
  PlaceTreeWindow(*this, app.settings());
  // Has to follow Build, since it measures the nodes that Build put into layout_.
  LayOut();
}

TreeWindow::~TreeWindow() = default;

// Worked out from the present client size at each call, so a resize changes it at once and
// anything kept in overview pixels has to be computed again.
double TreeWindow::scale() const { return OverviewScale(CurrentClientSize(), tree_); }

Size TreeWindow::CurrentClientSize() const {
  const QSize size = ClientSize();
  return {size.width(), size.height()};
}

void TreeWindow::LayOut() {
  // Font and metrics have to be the ones Paint uses in detail mode, or the names would no longer
  // match the boxes measured for them.
  const TreeExtent extent = LayOutTree(layout_, app_.printerContext(), TreeFont(), kTreeWindowMetrics);
  tree_ = {extent.width, extent.height};
  SetDetailScrollRange();
}

void TreeWindow::SetDetailScrollRange() {
  const Point range = DetailScrollRange(tree_, CurrentClientSize());
  SetScrollRange(range.x, range.y);
}

Rect TreeWindow::ViewOfSavedScroll() const { return ViewRectangle(savedScroll_, CurrentClientSize(), scale()); }

void TreeWindow::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case kExitCommand: close(); break;
    case kModeCommand: SwitchMode(); break;
    case kHelpCommand: app_.Help(this, HelpCommand::Context, help_id::kTreeWindow); break;
    default: Window::OnCommand(id, notifyCode, param);
  }
}

void TreeWindow::SwitchMode() {
  if (!overview_) {
    overview_ = true;
    SetMenuItemText(kModeCommand, LoadText(text_id::kDetail));
    lastMouse_ = {};
    const QPoint scroll = ScrollPosition();
    // Has to be read before the range and position are set to 0 below, which would lose it.
    // ViewOfSavedScroll depends on it for as long as the overview lasts.
    savedScroll_ = {scroll.x(), scroll.y()};
    view_ = ViewOfSavedScroll();
    SetScrollRange(0, 0);
    ScrollTo(0, 0);
  } else {
    SetMenuItemText(kModeCommand, LoadText(text_id::kOverview));
    overview_ = false;
    // The overview left the range at 0, so it has to be restored before ScrollTo can reach the
    // position taken from view_.
    SetDetailScrollRange();
    const Point scroll = ScrollOfView(view_, scale());
    ScrollTo(scroll.x, scroll.y);
  }
  Client()->update();
}

void TreeWindow::ClientMousePress(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) SwitchMode();
}

void TreeWindow::ClientMouseMove(QMouseEvent* e) {
  if (!overview_) return;
  const QPoint at = e->position().toPoint();
  const bool inside = at.x() >= view_.left && at.x() < view_.right && at.y() >= view_.top && at.y() < view_.bottom;
  // Releasing the left button or leaving the rectangle ends the drag. Without forgetting the last
  // point, the next drag would begin with a jump from there.
  if (!(e->buttons() & Qt::LeftButton) || !inside) {
    lastMouse_ = {};
    return;
  }
  // The first move of a drag only records its point; later ones shift the rectangle by the
  // difference. From (100, 80) to (104, 77) it moves 4 right and 3 up.
  if (lastMouse_.x != 0 && lastMouse_.y != 0) {
    const Rect before = view_;
    view_ = DraggedView(view_, {at.x() - lastMouse_.x, at.y() - lastMouse_.y}, CurrentClientSize());
    UpdateViewOutlines(before, view_);
  }
  lastMouse_ = {at.x(), at.y()};
}

void TreeWindow::ClientResized(QSize size) {
  if (overview_) {
    // The scale has changed with the client size, so the old pixels no longer mark the same part
    // of the tree.
    view_ = ViewOfSavedScroll();
  } else {
    SetDetailScrollRange();  // a larger window needs less scrolling to reach the tree's end
  }
  // Centring needs a real client size, so it waits for the first one that is not empty. The flag
  // keeps later resizes from scrolling the user back to the proband.
  if (!scrolledToProband_ && !size.isEmpty()) {
    scrolledToProband_ = true;
    ScrollToProband();
  }
}

void TreeWindow::ScrollToProband() {
  const TreeNode& root = layout_.Root();
  const int x = layout_.Column(root.level);
  // The box ends one line height above the node's full height: a height of 70 with lines of 14
  // gives a box 56 high.
  const Rect box{x, root.top, x + layout_.ColumnWidth(root.level), root.top + root.height - root.lineHeight};
  const Point scroll = CentringScroll(box, CurrentClientSize());
  ScrollTo(scroll.x, scroll.y);
}

void TreeWindow::UpdateViewOutlines(const Rect& before, const Rect& after) {
  // The rectangle's lines run along its four edges, right and bottom ones included; a pixel
  // more on each side covers them.
  auto outline = [](const Rect& r) {
    // For edges at 10 and 50 the outer rectangle covers pixels 9 to 51, and taking out the inner
    // one leaves strips at 9 to 11 and 49 to 51. The interior is not repainted, so a drag stays a
    // partial paint that reuses the overview image.
    const QRect outer(r.left - 1, r.top - 1, r.Width() + 3, r.Height() + 3);
    return QRegion(outer).subtracted(QRegion(outer.adjusted(3, 3, -3, -3)));
  };
  Client()->update(outline(before).united(outline(after)));
}

void TreeWindow::DrawViewRectangle(DeviceContext& dc) const {
  const SelectedPen red(dc, Pen{PenStyle::Solid, 1, {255, 0, 0}});
  const RasterOp previous = dc.SetRasterOp(RasterOp::XorPen);
  dc.MoveTo(view_.left, view_.top);
  dc.LineTo(view_.right, view_.top);
  dc.LineTo(view_.right, view_.bottom);
  dc.LineTo(view_.left, view_.bottom);
  dc.LineTo(view_.left, view_.top);
  dc.SetRasterOp(previous);
}

void TreeWindow::Paint(QPainter& painter, const QRect& area) {
  QtDeviceContext dc(&painter, Client(), area);
  dc.SetBkMode(BkMode::Transparent);
  if (!overview_) {
    const SelectedFont selected(dc, TreeFont());
    DrawTree(dc, layout_, kTreeWindowMetrics, {}, ScreenStyle());
    return;
  }
  DrawViewRectangle(dc);
  const QRect client(QPoint(0, 0), ClientSize());
  // Changed person records are noticed only by the first test: the observer updates the whole
  // client area, which makes the area contain it. The other two tests catch a new size and
  // switched data lines during a partial paint.
  if (area.contains(client) || overviewImage_.deviceIndependentSize().toSize() != client.size() ||
      overviewFlags_ != layout_.flags) {
    DrawOverview();
  }
  const qreal ratio = overviewImage_.devicePixelRatio();
  // The rectangle left the painter in its XOR mode; the tree goes over it as drawn.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The target is in window pixels but the source in the image's own pixels. At a ratio of 2, an
  // area at (10, 20) of 30 by 40 is read from (20, 40) with 60 by 80.
  painter.drawImage(QRectF(area), overviewImage_, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void TreeWindow::DrawOverview() {
  const qreal ratio = Client()->devicePixelRatioF();
  overviewImage_ = QImage(ClientSize() * ratio, QImage::Format_ARGB32_Premultiplied);
  overviewImage_.setDevicePixelRatio(ratio);
  overviewImage_.fill(Qt::transparent);
  QPainter painter(&overviewImage_);
  QtDeviceContext dc(&painter, &overviewImage_);
  dc.SetBkMode(BkMode::Transparent);
  const double overviewScale = scale();
  const LogFont font = OverviewFont(overviewScale);
  TreeMapping mapping;
  mapping.scaleX = mapping.scaleY = overviewScale;
  // Taken from the font's whole-pixel height, not from the scale: at 0.3 the height is cut from
  // -4.2 to -4, so the text scale is 4/14, about 0.286.
  mapping.textScale = static_cast<double>(font.height) / TreeFont().height;
  const SelectedFont selected(dc, font);
  DrawTree(dc, layout_, kTreeWindowMetrics, mapping, ScreenStyle());
  // A copy, because the set in the settings is changed in place; Paint compares the two to see
  // whether the image is out of date.
  overviewFlags_ = layout_.flags;
}

TreeWindow* OpenTreeWindow(App& app, const Person& proband, const TreeItemFlags& flags, TreeKind kind,
                           uint16_t maxGenerations) {
  // A top-level window has no parent to own it; it owns itself until it is closed.
  auto* window = new TreeWindow(app, proband, flags, kind, maxGenerations);
  // The returned pointer is valid only until the window closes, which also happens by itself when
  // the database is replaced.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  if (window->cut()) ShowTreeBoundMessage(window, window->generationsShown());
  return window;
}

}  // namespace talvikko
