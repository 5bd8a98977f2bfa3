#include "platform/Window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <gtest/gtest.h>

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
  bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t&) override {
    if (message != wm::kBroadcastChar) return false;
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

TEST(Broadcast, EveryTopLevelWindowGetsEachCharacterAndTheTerminator) {
  RecordingWindow a;
  RecordingWindow b;
  BroadcastText("1 CONC x");
  EXPECT_EQ(a.received, std::string("1 CONC x") + '\0');
  EXPECT_EQ(b.received, a.received);
}

TEST(Window, ScrollerKeepsItsPositionWithinTheRange) {
  RecordingWindow w;
  w.resize(300, 200);
  w.SetScrollUnits(50, 12);
  w.SetScrollRange(10, 20);
  w.ScrollTo(4, 30);
  EXPECT_EQ(w.ScrollPosition(), QPoint(4, 20));
  EXPECT_EQ(w.ScrollOffset(), QPoint(200, 240));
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
      const int page = bar->orientation() == Qt::Horizontal ? client.width() / 50 : client.height() / 12;
      EXPECT_EQ(bar->pageStep(), page) << size.width() << "x" << size.height();
    }
  }
}

}  // namespace
}  // namespace talvikko
