/*
 * Runs a frame window whose client area is a child widget that passes painting, mouse and size
 * events back to methods of the window. Menu actions arrive through SendCommand at OnCommand, and
 * MessageEvents through event at OnMessage. The scroll bars themselves hold the scroll position,
 * in units; keys and wheel change it through ScrollBy and ScrollTo, the bars' valueChanged signal
 * repaints the client, and its paintEvent shifts the painter by ScrollOffset.
 */
#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/MenuBar.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/Menus.h"

namespace talvikko {

class Window::ClientArea : public QWidget {
 public:
  // The layout later makes the central widget the parent, so the window is kept in owner_ and not
  // looked up through the parent.
  explicit ClientArea(Window* owner) : QWidget(owner), owner_(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QPoint offset = owner_->ScrollOffset();
    // With units of 20 pixels and the bar at 3, the client's top row is y = 60 for Paint, and the
    // area to repaint is shifted by the same 60.
    p.translate(-offset);
    if (e->region().rectCount() == 1) {
      owner_->Paint(p, e->rect().translated(offset));
      return;
    }
    for (const QRect& part : e->region()) {
      const QRect area = part.translated(offset);
      // Each clip replaces the one before. The painter is the same for all parts, so a pen or font
      // set for one part is still set for the next.
      p.setClipRect(area);
      owner_->Paint(p, area);
    }
  }
  void mousePressEvent(QMouseEvent* e) override { owner_->ClientMousePress(e); }
  void mouseMoveEvent(QMouseEvent* e) override { owner_->ClientMouseMove(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { owner_->ClientMouseRelease(e); }
  void wheelEvent(QWheelEvent* e) override { owner_->wheelEvent(e); }
  void resizeEvent(QResizeEvent*) override {
    owner_->UpdateScrollBars();  // a page of the scroller is as large as the client area
    owner_->ClientResized(size());
  }

 private:
  Window* owner_;
};

Window::Window(QWidget* parent, std::string_view menuResource) : QMainWindow(parent) {
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  client_ = new ClientArea(this);
  client_->setFocusPolicy(Qt::StrongFocus);
  hScroll_ = new QScrollBar(Qt::Horizontal, central);
  vScroll_ = new QScrollBar(Qt::Vertical, central);
  grid->addWidget(client_, 0, 0);
  grid->addWidget(vScroll_, 0, 1);
  grid->addWidget(hScroll_, 1, 0);
  hScroll_->hide();
  vScroll_->hide();
  connect(hScroll_, &QScrollBar::valueChanged, client_, qOverload<>(&QWidget::update));
  connect(vScroll_, &QScrollBar::valueChanged, client_, qOverload<>(&QWidget::update));
  setCentralWidget(central);
  if (!menuResource.empty()) BuildMenu(menuResource);
}

Window::~Window() = default;

void Window::BuildMenu(std::string_view name) {
  if (const MenuResource* menu = FindMenu(name))
    actions_ = FillMenuBar(*menuBar(), *menu, [this](int id) { SendCommand(id); });
}

QAction* Window::MenuAction(int id) const {
  for (const auto& [actionId, action] : actions_) {
    if (actionId == id) return action;
  }
  return nullptr;
}

void Window::SetMenuItemText(int id, std::string_view ansi) {
  if (QAction* a = MenuAction(id)) a->setText(FromAnsi(ansi));
}

void Window::EnableMenuItem(int id, bool enabled) {
  if (QAction* a = MenuAction(id)) a->setEnabled(enabled);
}

QWidget* Window::Client() const { return client_; }

QSize Window::ClientSize() const { return client_->size(); }

void Window::SendCommand(int id, int notifyCode, uint32_t param) { OnCommand(id, notifyCode, param); }

void Window::OnCommand(int, int, uint32_t) {}

bool Window::OnMessage(int, uintptr_t, intptr_t, intptr_t&) { return false; }

void Window::Paint(QPainter&, const QRect&) {}

void Window::SetScrollUnits(int xUnit, int yUnit) {
  // At least 1, as UpdateScrollBars divides by the units.
  xUnit_ = std::max(1, xUnit);
  yUnit_ = std::max(1, yUnit);
  UpdateScrollBars();
}

void Window::SetScrollRange(int xRange, int yRange) {
  xRange_ = std::max(0, xRange);
  yRange_ = std::max(0, yRange);
  UpdateScrollBars();
}

void Window::UpdateScrollBars() {
  hScroll_->setRange(0, xRange_);
  vScroll_->setRange(0, yRange_);
  // Showing or hiding a bar resizes the client, whose resizeEvent comes back here to set the page
  // steps for the new size.
  hScroll_->setVisible(xRange_ > 0);
  vScroll_->setVisible(yRange_ > 0);
  hScroll_->setPageStep(std::max(1, client_->width() / xUnit_));
  vScroll_->setPageStep(std::max(1, client_->height() / yUnit_));
}

void Window::ScrollTo(int x, int y) {
  hScroll_->setValue(std::clamp(x, 0, xRange_));
  vScroll_->setValue(std::clamp(y, 0, yRange_));
  client_->update();
}

void Window::ScrollBy(int dx, int dy) {
  const QPoint at = ScrollPosition();
  ScrollTo(at.x() + dx, at.y() + dy);
}

void Window::keyPressEvent(QKeyEvent* e) {
  if (xRange_ == 0 && yRange_ == 0) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  const bool across = e->modifiers() & Qt::ShiftModifier;
  const int pageX = hScroll_->pageStep();
  const int pageY = vScroll_->pageStep();
  switch (e->key()) {
    case Qt::Key_Left: ScrollBy(-1, 0); break;
    case Qt::Key_Right: ScrollBy(1, 0); break;
    case Qt::Key_Up: ScrollBy(0, -1); break;
    case Qt::Key_Down: ScrollBy(0, 1); break;
    case Qt::Key_PageUp: across ? ScrollBy(-pageX, 0) : ScrollBy(0, -pageY); break;
    case Qt::Key_PageDown: across ? ScrollBy(pageX, 0) : ScrollBy(0, pageY); break;
    case Qt::Key_Home: across ? ScrollTo(0, ScrollPosition().y()) : ScrollTo(ScrollPosition().x(), 0); break;
    case Qt::Key_End: across ? ScrollTo(xRange_, ScrollPosition().y()) : ScrollTo(ScrollPosition().x(), yRange_); break;
    default: QMainWindow::keyPressEvent(e); return;
  }
  e->accept();
}

void Window::wheelEvent(QWheelEvent* e) {
  if (xRange_ == 0 && yRange_ == 0) {
    QMainWindow::wheelEvent(e);
    return;
  }
  QPoint turn = e->angleDelta();
  // Shift turns an upright wheel sideways; a wheel that already turns sideways keeps its own
  // direction.
  if ((e->modifiers() & Qt::ShiftModifier) && turn.x() == 0) turn = {turn.y(), 0};
  wheelRest_ += turn;
  // A notch is 120 eighths of a degree and scrolls as many units as the desktop's lines.
  constexpr int kNotch = 120;
  const int lines = QApplication::wheelScrollLines();
  // Division cuts towards zero and the rest is kept for later events: three turns of 50 make 150,
  // which is one notch with 30 left over; -150 gives -1 and -30.
  const QPoint notches(wheelRest_.x() / kNotch, wheelRest_.y() / kNotch);
  wheelRest_ -= notches * kNotch;
  ScrollBy(-notches.x() * lines, -notches.y() * lines);
  e->accept();
}

void Window::FitFrameInto(const QRect& area) {
  fitArea_ = area;
  ApplyFit();
}

namespace {

// The edges are inclusive on both rectangles, so their differences are the exact border widths;
// all are 0 while the window has no frame.
QMargins FrameMarginsOf(const QWidget& w) {
  const QRect frame = w.frameGeometry();
  const QRect inner = w.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

void Window::ApplyFit() {
  QMargins margins = FrameMarginsOf(*this);
  if (margins.isNull()) {
    // With no framed window to borrow from, the margins stay 0, and event fits the window again
    // once its own frame is known.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
      if (other != this && other->isVisible() && other->isWindow() && !FrameMarginsOf(*other).isNull()) {
        margins = FrameMarginsOf(*other);
        break;
      }
    }
  }
  // Stored before setGeometry, whose move and resize events come back through event: there equal
  // margins end the round, otherwise ApplyFit would call itself again.
  fitMargins_ = margins;
  // setGeometry takes the inside of the frame: an area of 1920 x 1040 at (0, 0) with a caption of
  // 30 and borders of 1 gives 1918 x 1009 at (1, 30).
  setGeometry(fitArea_.marginsRemoved(margins));
}

QPoint Window::ScrollPosition() const { return {hScroll_->value(), vScroll_->value()}; }

QPoint Window::ScrollOffset() const { return {hScroll_->value() * xUnit_, vScroll_->value() * yUnit_}; }

bool Window::event(QEvent* e) {
  // The window manager tells the frame's size after the window is shown: fit it again then.
  if (!fitArea_.isNull() && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && !isMaximized()) {
    const QMargins own = FrameMarginsOf(*this);
    if (!own.isNull() && own != fitMargins_) ApplyFit();
  }
  if (e->type() == MessageEvent::EventType()) {
    auto* m = static_cast<MessageEvent*>(e);
    m->handled = OnMessage(m->message, m->wParam, m->lParam, m->result);
    // The answer travels in the event itself, and the event ends here even when OnMessage returned
    // false.
    return true;
  }
  return QMainWindow::event(e);
}

void Window::closeEvent(QCloseEvent* e) {
  if (CanClose()) {
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace talvikko
