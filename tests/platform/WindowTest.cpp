/*
 * Checks a window's menu, scroller and frame, and the text that is broadcast to listening windows.
 * The tests work on a window that notes the commands and characters reaching its handlers, and
 * they compare those notes with what was triggered or broadcast. Keys and wheel turns are sent
 * straight to a widget as events, after which the scroll position is read back. Where a result
 * depends on the real size of the client area, the window has to be shown and the pending events
 * processed first.
 */
#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <memory>

#include "platform/Broadcast.h"
#include "platform/Messages.h"

namespace talvikko {
namespace {

class RecordingWindow : public Window {
 public:
  RecordingWindow() : Window(nullptr, "mainmenu") {}
  std::vector<int> commands;
  std::string received;

 protected:
  void OnCommand(int id, int, uint32_t) override { commands.push_back(id); }
  // Takes only the broadcast characters and reports other messages as not handled. The character
  // comes in wParam and its position, counted from 0, in lParam: for "y" that is 'y' with 0 and
  // then the terminator with 1.
  bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t&) override {
    if (message != wm::kBroadcastChar) return false;
    // Compares the position with the number of characters held so far, so received must be empty
    // when a broadcast begins.
    EXPECT_EQ(static_cast<std::size_t>(lParam), received.size());
    received += static_cast<char>(wParam);
    return true;
  }
};

TEST(Window, MenuItemsSendTheirCommands) {
  RecordingWindow w;
  ASSERT_NE(w.MenuAction(1101), nullptr);
  EXPECT_EQ(w.MenuAction(1101)->text(), "&New");
  w.MenuAction(1104)->trigger();
  w.MenuAction(1903)->trigger();
  EXPECT_EQ(w.commands, (std::vector<int>{1104, 1903}));
}

TEST(Window, HelpStandsAtTheRightEndOfTheMenuBar) {
  RecordingWindow w;
  // Help is in a menu bar of its own, set as the corner widget of the window's bar, so it has to
  // be looked up there and not among the actions of the main bar.
  auto* corner = qobject_cast<QMenuBar*>(w.menuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  EXPECT_EQ(corner->actions().front()->text(), "&Help");
}

TEST(Window, MenuItemTextAndGrayingCanChange) {
  RecordingWindow w;
  w.SetMenuItemText(1101, "&Renew");
  w.EnableMenuItem(1102, false);
  EXPECT_EQ(w.MenuAction(1101)->text(), "&Renew");
  EXPECT_FALSE(w.MenuAction(1102)->isEnabled());
}

// The windows that listen get each character and the terminator, in order; the others get
// nothing, and a window stops hearing when its registration ends.
TEST(Broadcast, ListeningWindowsGetEachCharacterAndTheTerminator) {
  RecordingWindow a;
  RecordingWindow b;
  RecordingWindow deaf;
  const BroadcastListening hearA(&a);
  {
    // The registration lasts as long as this object. It ends with the block, so b misses the
    // second text and still holds the first at the end of the test.
    const BroadcastListening hearB(&b);
    BroadcastText("1 CONC x");
    EXPECT_EQ(a.received, std::string("1 CONC x") + '\0');
    EXPECT_EQ(b.received, a.received);
  }
  // Positions start at 0 again with the next text, and the handler would report a mismatch if the
  // first text were still there.
  a.received.clear();
  BroadcastText("y");
  EXPECT_EQ(a.received, std::string("y") + '\0');
  EXPECT_EQ(b.received, std::string("1 CONC x") + '\0');
  EXPECT_EQ(deaf.received, "");
}

// A window that goes while it still listens is passed over.
TEST(Broadcast, AListenerThatIsGoneGetsNothing) {
  RecordingWindow a;
  auto gone = std::make_unique<RecordingWindow>();
  const BroadcastListening hearGone(gone.get());
  const BroadcastListening hearA(&a);
  // The window goes before its registration does: hearGone is destroyed only at the end of the
  // test, so the broadcast meets an entry without a window and must still reach a.
  gone.reset();
  BroadcastText("z");
  EXPECT_EQ(a.received, std::string("z") + '\0');
}

TEST(Window, ScrollerKeepsItsPositionWithinTheRange) {
  RecordingWindow w;
  w.resize(300, 200);
  w.SetScrollUnits(50, 12);
  w.SetScrollRange(10, 20);
  // The range ends at 20, so 30 is cut to 20. In pixels that is 4 * 50 = 200 across and 20 * 12 =
  // 240 down.
  w.ScrollTo(4, 30);
  EXPECT_EQ(w.ScrollPosition(), QPoint(4, 20));
  EXPECT_EQ(w.ScrollOffset(), QPoint(200, 240));
  // Shrinking the range must pull the position along, or it would lie outside the range.
  w.SetScrollRange(0, 0);
  EXPECT_EQ(w.ScrollPosition(), QPoint(0, 0));
}

TEST(Window, AScrollPageIsTheClientAreaAlsoAfterAResize) {
  RecordingWindow w;
  w.SetScrollUnits(50, 12);
  w.SetScrollRange(10, 20);
  w.show();
  for (const QSize size : {QSize(300, 200), QSize(640, 480)}) {
    w.resize(size);
    QCoreApplication::processEvents();
    const QSize client = w.ClientSize();
    const auto bars = w.findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (const QScrollBar* bar : bars) {
      // A page is counted in whole scroll units, rounded down: a client area 320 pixels wide has a
      // page of 6 units of 50. The client size is asked for after each resize because the bars
      // take part of the window.
      const int page = bar->orientation() == Qt::Horizontal ? client.width() / 50 : client.height() / 12;
      EXPECT_EQ(bar->pageStep(), page) << size.width() << "x" << size.height();
    }
  }
}

// The scroller answers the keys and the wheel in the client area, starting each time from
// (5, 10) in a range of 10 x 20 units.
struct ScrollCase {
  const char* what;
  std::function<void(QWidget*)> send;
  // A function and not a fixed point, because the page size is known only once the window is
  // shown, after the table has been built.
  std::function<QPoint(QPoint page)> expected;
};

void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, modifiers);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the caller can read the new position straight away.
  QApplication::sendEvent(to, &e);
}

void Wheel(QWidget* to, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The pixel distance is left empty, so only the angle can move the scroller. An angle of 120 is
  // one notch of a wheel; negative values turn towards the end.
  QWheelEvent e(QPointF(10, 10), to->mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton, modifiers,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(to, &e);
}

TEST(Window, KeysAndTheWheelScroll) {
  // The number of lines per notch is a setting of the system, so the wheel rows calculate with it.
  // With 3 lines, one notch down goes from 10 to 13 and a sideways one from 5 to 2; the limits in
  // the expressions cover larger settings.
  const int lines = QApplication::wheelScrollLines();
  const std::vector<ScrollCase> cases{
      {"left", [](QWidget* c) { Key(c, Qt::Key_Left); }, [](QPoint) { return QPoint(4, 10); }},
      {"right", [](QWidget* c) { Key(c, Qt::Key_Right); }, [](QPoint) { return QPoint(6, 10); }},
      {"up", [](QWidget* c) { Key(c, Qt::Key_Up); }, [](QPoint) { return QPoint(5, 9); }},
      {"down", [](QWidget* c) { Key(c, Qt::Key_Down); }, [](QPoint) { return QPoint(5, 11); }},
      {"page down", [](QWidget* c) { Key(c, Qt::Key_PageDown); }, [](QPoint p) { return QPoint(5, std::min(20, 10 + p.y())); }},
      {"page up", [](QWidget* c) { Key(c, Qt::Key_PageUp); }, [](QPoint p) { return QPoint(5, std::max(0, 10 - p.y())); }},
      {"shift page down", [](QWidget* c) { Key(c, Qt::Key_PageDown, Qt::ShiftModifier); },
       [](QPoint p) { return QPoint(std::min(10, 5 + p.x()), 10); }},
      {"home", [](QWidget* c) { Key(c, Qt::Key_Home); }, [](QPoint) { return QPoint(5, 0); }},
      {"end", [](QWidget* c) { Key(c, Qt::Key_End); }, [](QPoint) { return QPoint(5, 20); }},
      {"shift home", [](QWidget* c) { Key(c, Qt::Key_Home, Qt::ShiftModifier); }, [](QPoint) { return QPoint(0, 10); }},
      {"shift end", [](QWidget* c) { Key(c, Qt::Key_End, Qt::ShiftModifier); }, [](QPoint) { return QPoint(10, 10); }},
      {"wheel down", [](QWidget* c) { Wheel(c, {0, -120}); }, [&](QPoint) { return QPoint(5, std::min(20, 10 + lines)); }},
      {"wheel up", [](QWidget* c) { Wheel(c, {0, 120}); }, [&](QPoint) { return QPoint(5, std::max(0, 10 - lines)); }},
      {"shift wheel", [](QWidget* c) { Wheel(c, {0, -120}, Qt::ShiftModifier); },
       [&](QPoint) { return QPoint(std::min(10, 5 + lines), 10); }},
      {"sideways wheel", [](QWidget* c) { Wheel(c, {120, 0}); }, [&](QPoint) { return QPoint(std::max(0, 5 - lines), 10); }},
      // Small turns of a touchpad add up to a notch.
      {"two half notches", [](QWidget* c) { Wheel(c, {0, -60}); Wheel(c, {0, -60}); },
       [&](QPoint) { return QPoint(5, std::min(20, 10 + lines)); }},
  };
  RecordingWindow w;
  w.resize(300, 200);
  w.SetScrollUnits(50, 12);
  w.SetScrollRange(10, 20);
  w.show();
  QCoreApplication::processEvents();
  const QPoint page(w.ClientSize().width() / 50, w.ClientSize().height() / 12);
  for (const ScrollCase& c : cases) {
    // Each case starts from the same position, so one that fails does not shift the results of
    // those after it.
    w.ScrollTo(5, 10);
    c.send(w.Client());
    EXPECT_EQ(w.ScrollPosition(), c.expected(page)) << c.what;
  }
}

// A window without a scroll range leaves the keys to whoever else wants them.
TEST(Window, KeysScrollOnlyWhileThereIsARange) {
  RecordingWindow w;
  w.SetScrollUnits(50, 12);
  for (int range : {0, 5}) {
    w.SetScrollRange(range, range);
    // A new event for each range, since the accepted flag stays in the event. It starts out as
    // accepted, so false for range 0 means that the key was expressly passed on.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(e.isAccepted(), range > 0) << range;
  }
}

TEST(Window, FrameIsFittedIntoTheAreaWithCaptionAndBorders) {
  RecordingWindow w;
  const QRect area(30, 40, 500, 300);
  w.FitFrameInto(area);
  // The size of the caption and borders is known only when the window is on the screen, so the
  // frame is compared after showing it and processing the events.
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.frameGeometry(), area);
  EXPECT_LT(w.geometry().height(), area.height());  // the caption and borders take their part
}

}  // namespace
}  // namespace talvikko
