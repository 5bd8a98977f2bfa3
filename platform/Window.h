#pragma once
// A frame window of the program: caption, icon, a menu from a menu resource whose commands
// reach OnCommand, a client area that the window paints itself, an optional scroller that the
// mouse wheel and the keys move, and the private messages of the program.

#include <QMainWindow>
#include <QMargins>
#include <QPainter>
#include <string_view>
#include <vector>

#include "platform/MenuBar.h"

class QAction;
class QKeyEvent;
class QWheelEvent;
class QMenuBar;
class QScrollBar;

namespace talvikko {

class Window : public QMainWindow {
  Q_OBJECT

 public:
  // menuResource may be empty for a window without a menu.
  Window(QWidget* parent, std::string_view menuResource);
  ~Window() override;

  // As if the user chose the menu item (or another window sent the command).
  void SendCommand(int id, int notifyCode = 0, uint32_t param = 0);

  QAction* MenuAction(int id) const;
  void SetMenuItemText(int id, std::string_view ansi);
  // Grays or enables a menu item.
  void EnableMenuItem(int id, bool enabled);

  // The client area: the part of the window below the menu, without the scroll bars.
  QWidget* Client() const;
  QSize ClientSize() const;

  // The scroller: units of xUnit × yUnit pixels, ranges in units; a range of 0 in both
  // directions removes the scroll bars.
  void SetScrollUnits(int xUnit, int yUnit);
  void SetScrollRange(int xRange, int yRange);
  void ScrollTo(int x, int y);
  void ScrollBy(int dx, int dy);
  QPoint ScrollPosition() const;  // in units
  QPoint ScrollOffset() const;    // in pixels

  // Moves and sizes the window so that all of it, its frame with caption and borders
  // included, covers the rectangle of the screen. The frame's size is known once the window
  // manager has framed the window; until then that of another framed window stands for it,
  // and the window is fitted again when its own becomes known.
  void FitFrameInto(const QRect& area);

 protected:
  virtual void OnCommand(int id, int notifyCode, uint32_t param);
  virtual bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
  // Paints the client area; the painter's origin is already shifted by the scroll offset and
  // area is the part to repaint, in the same coordinates. A repaint of several separate
  // parts paints each of them in turn, the painter clipped to it.
  virtual void Paint(QPainter& painter, const QRect& area);
  virtual void ClientMousePress(QMouseEvent*) {}
  virtual void ClientMouseMove(QMouseEvent*) {}
  virtual void ClientMouseRelease(QMouseEvent*) {}
  virtual void ClientResized(QSize) {}
  // Whether the window may close now; the default always allows it.
  virtual bool CanClose() { return true; }

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // The scroller's keys, while it has a range: the arrows a unit, Page Up and Page Down a
  // page, Home and End to the top and the bottom; with Shift, Page Up, Page Down, Home and
  // End go across.
  void keyPressEvent(QKeyEvent* e) override;
  // The wheel scrolls down and up, with Shift (or a wheel that turns sideways) across.
  void wheelEvent(QWheelEvent* e) override;

 private:
  class ClientArea;
  void BuildMenu(std::string_view name);
  void UpdateScrollBars();
  void ApplyFit();

  ClientArea* client_ = nullptr;
  QScrollBar* hScroll_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  MenuActions actions_;
  int xUnit_ = 1, yUnit_ = 1;
  int xRange_ = 0, yRange_ = 0;
  QPoint wheelRest_;        // eighths of a degree not yet turned into units
  QRect fitArea_;           // the rectangle the frame is to cover, until the frame is known
  QMargins fitMargins_;     // the frame's size that the window was last fitted with
};

}  // namespace talvikko
