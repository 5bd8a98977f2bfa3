// The tree window headless: its set-up, the two modes and the switch between them, dragging
// the view rectangle, the size change and what a paint puts on the screen.

#include "trees/TreeWindow.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FamilyBuilder.h"
#include "model/DatabaseFile.h"
#include "shell/Application.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/MenuIds.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/Settle.h"
#include "trees/TreeMetrics.h"
#include "trees/TreeView.h"

namespace talvikko::test {
namespace {

constexpr int kModeCommand = menu_id::tree_window::kOverview;

class TreeWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<TreeWindow> Open(int proband, TreeKind kind, uint16_t maxGenerations = 99) {
    auto window = std::make_unique<TreeWindow>(app, family.P(proband), app.settings().TreeItems(static_cast<int>(kind)),
                                               kind, maxGenerations);
    window->show();
    Settle();
    return window;
  }

  // A proband with 30 children and a line of descendants 10 generations deep: larger than
  // the window both ways.
  int LargeTree() {
    const int proband = family.AddPerson("Proband of a large tree");
    int parent = proband;
    for (int g = 1; g <= 10; ++g) {
      const int child = family.AddPerson("Descendant of generation " + std::to_string(g));
      family.AddFamily(parent, 0, {child});
      parent = child;
    }
    const int wife = family.AddPerson("Wife", false);
    std::vector<int> children;
    for (int c = 1; c <= 30; ++c) children.push_back(family.AddPerson("Child " + std::to_string(c)));
    family.AddFamily(proband, wife, children);
    return proband;
  }

  static void Mouse(TreeWindow& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), w.Client()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w.Client(), &e);
  }
  static void DragTo(TreeWindow& w, QPoint at) { Mouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }

  static Size ClientOf(const TreeWindow& w) { return {w.ClientSize().width(), w.ClientSize().height()}; }

  // The scale at which the whole tree just fits the window's client area.
  static double FittingScale(const TreeWindow& w) {
    const Size client = ClientOf(w);
    return std::min(static_cast<double>(client.cy) / w.treeSize().cy, static_cast<double>(client.cx) / w.treeSize().cx);
  }

  testing::ScriptedSeam seam;
  App app;
  FamilyBuilder family{app.db()};
};

struct KindCase {
  TreeKind kind;
  const char* caption;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.caption; }

class TreeWindowKindTest : public TreeWindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TreeWindowKindTest, OpensBelowTheScreenCornerWithItsCaptionAndMenu) {
  auto w = Open(family.AddPerson("Pa"), GetParam().kind);
  EXPECT_EQ(w->windowTitle(), GetParam().caption);
  EXPECT_EQ(w->objectName(), "wintreewindow");
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(w->parentWidget(), nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The frame, caption and borders included, stays 10 pixels inside the screen's free area.
  EXPECT_EQ(w->frameGeometry(), screen.adjusted(10, 10, -10, -10));
  EXPECT_FALSE(w->isMaximized());
  EXPECT_FALSE(w->overview());
  ASSERT_NE(w->MenuAction(kModeCommand), nullptr);
  EXPECT_EQ(w->MenuAction(kModeCommand)->text(), "&Overview");
  // The flag set is the settings' own, so a change in the setup shows at the next paint.
  EXPECT_EQ(&w->layout().flags, &app.settings().TreeItems(static_cast<int>(GetParam().kind)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreeWindowKindTest,
                         ::testing::Values(KindCase{TreeKind::Ancestor, "Ancestortree"},
                                           KindCase{TreeKind::Descendant, "Descendanttree"},
                                           KindCase{TreeKind::Combination, "Combinationtree"}));

TEST_F(TreeWindowTest, FullSizeTreeWindowsOpenMaximized) {
  app.settings().fullSizeWindows[0] = true;
  EXPECT_TRUE(Open(family.AddPerson("Pa"), TreeKind::Ancestor)->isMaximized());
}

TEST_F(TreeWindowTest, ShowsTheGenerationsBeyondTheProbandThatTheSetupAsked) {
  const int proband = family.AddPerson("Pa");
  const int father = family.AddPerson("Fa");
  family.AddFamily(father, family.AddPerson("Mo", false), {proband});
  family.AddFamily(family.AddPerson("Gf"), 0, {father});
  auto w = Open(proband, TreeKind::Ancestor, 1);
  EXPECT_EQ(w->layout().levelCount, 2);
  EXPECT_EQ(w->root().subNodeCount, 2);
  EXPECT_EQ(w->layout().nodes.at(1).subNodeCount, 0);
}

// The same ancestors on every line: at 99 generations 2^100 boxes. The window gets the most
// generations within 250000 boxes, 17 with the proband's (131071 boxes), and says so.
TEST_F(TreeWindowTest, TreeOverTheBoundOpensWithFewerGenerationsAndSaysSo) {
  const int proband = family.RecurringLine(40).sons.front();
  seam.ExpectMessage("The whole tree would need more than 250000 boxes, so it is shown with 16 generations.");
  TreeWindow* w = OpenTreeWindow(app, family.P(proband), app.settings().TreeItems(1), TreeKind::Ancestor, 99);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.LastCaption(), "Message");
  EXPECT_TRUE(w->cut());
  EXPECT_EQ(w->generationsShown(), 16);
  EXPECT_EQ(w->layout().levelCount, 17);
  EXPECT_EQ(w->layout().nodes.size(), 131071u);
  w->close();

  // Within the bound nothing is said.
  w = OpenTreeWindow(app, family.P(proband), app.settings().TreeItems(1), TreeKind::Ancestor, 15);
  EXPECT_FALSE(w->cut());
  EXPECT_EQ(w->layout().levelCount, 16);
  w->close();
  // Both windows go while the database they watch is still there.
  Settle();
}

// However wide or tall the tree, the proband's box is in the client area when it opens: at
// the right end of an ancestor tree, in the middle of a combination tree.
TEST_F(TreeWindowTest, OpensWithTheProbandsBoxInView) {
  const FamilyBuilder::Recurring line = family.RecurringLine(12);
  for (auto [kind, proband] : {std::pair{TreeKind::Ancestor, line.sons.front()},
                               std::pair{TreeKind::Descendant, line.sons.back()},
                               std::pair{TreeKind::Combination, line.sons[6]}}) {
    auto w = Open(proband, kind, 11);
    const Size client = ClientOf(*w);
    ASSERT_GT(w->treeSize().cx, client.cx) << static_cast<int>(kind);
    ASSERT_GT(w->treeSize().cy, client.cy) << static_cast<int>(kind);
    const TreeNode& root = w->root();
    const QPoint offset = w->ScrollOffset();
    const QRect box(w->layout().Column(1) - offset.x(), root.top - offset.y(), root.nameWidth, root.lineHeight);
    EXPECT_TRUE(QRect(QPoint(0, 0), w->ClientSize()).contains(box)) << static_cast<int>(kind);
  }
}

TEST_F(TreeWindowTest, MenuAndRightButtonSwitchTheModeAndTheItemText) {
  auto w = Open(family.AddPerson("Pa"), TreeKind::Descendant);
  w->SendCommand(kModeCommand);
  EXPECT_TRUE(w->overview());
  EXPECT_EQ(w->MenuAction(kModeCommand)->text(), "&Detail");
  Mouse(*w, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(w->overview());
  EXPECT_EQ(w->MenuAction(kModeCommand)->text(), "&Overview");
  Mouse(*w, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(w->overview());
}

TEST_F(TreeWindowTest, OneBoxOverviewScalesUpAndItsRectangleCoversMoreThanTheClient) {
  auto w = Open(family.AddPerson("Pa"), TreeKind::Ancestor);
  w->SendCommand(kModeCommand);
  Settle();
  const Size client = ClientOf(*w);
  EXPECT_GT(w->scale(), 1.0);
  EXPECT_DOUBLE_EQ(w->scale(), FittingScale(*w));
  const Rect view = w->viewRectangle();
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_GT(view.Width(), client.cx);
  EXPECT_GT(view.Height(), client.cy);

  // However it is dragged, a rectangle larger than the client stays at the top-left corner.
  for (QPoint to : {QPoint(60, 50), QPoint(20, 10)}) {
    DragTo(*w, {40, 30});
    DragTo(*w, to);
    EXPECT_EQ(w->viewRectangle(), view) << to.x() << "," << to.y();
  }
}

TEST_F(TreeWindowTest, DragMovesTheRectangleByTheMouseWhileInsideIt) {
  auto w = Open(LargeTree(), TreeKind::Descendant);
  w->ScrollTo(4, 30);
  w->SendCommand(kModeCommand);
  Settle();
  const Rect start = w->viewRectangle();
  ASSERT_GT(start.Width(), 6);
  ASSERT_GT(start.Height(), 6);
  const QPoint inside(start.left + 2, start.top + 2);

  DragTo(*w, {start.left - 3, start.top - 3});  // outside: no drag
  DragTo(*w, inside);                           // the first point inside only starts it
  EXPECT_EQ(w->viewRectangle(), start);
  DragTo(*w, inside + QPoint(3, 2));
  const Rect moved{start.left + 3, start.top + 2, start.right + 3, start.bottom + 2};
  EXPECT_EQ(w->viewRectangle(), moved);

  // Without the left button, or after leaving the rectangle, the drag starts afresh.
  Mouse(*w, QEvent::MouseMove, inside + QPoint(4, 4), Qt::NoButton, Qt::NoButton);
  DragTo(*w, inside + QPoint(5, 5));
  EXPECT_EQ(w->viewRectangle(), moved);
  DragTo(*w, {moved.right + 10, moved.bottom + 10});
  DragTo(*w, inside + QPoint(4, 3));
  EXPECT_EQ(w->viewRectangle(), moved);
}

TEST_F(TreeWindowTest, OverviewAndBackReturnToTheSameScrollPosition) {
  auto w = Open(LargeTree(), TreeKind::Descendant);
  w->ScrollTo(10000, 10000);
  const QPoint end = w->ScrollPosition();  // the tree's bottom-right corner in view
  ASSERT_GT(end.x(), 9);
  ASSERT_GT(end.y(), 17);
  for (QPoint scroll : {QPoint(0, 0), QPoint(3, 17), QPoint(9, end.y()), end}) {
    w->ScrollTo(scroll.x(), scroll.y());
    ASSERT_EQ(w->ScrollPosition(), scroll);
    w->SendCommand(kModeCommand);
    Settle();
    EXPECT_EQ(w->ScrollPosition(), QPoint(0, 0));
    EXPECT_EQ(w->savedScrollPosition(), (Point{scroll.x(), scroll.y()}));
    w->SendCommand(kModeCommand);
    Settle();
    EXPECT_NEAR(w->ScrollPosition().x(), scroll.x(), 1);
    EXPECT_NEAR(w->ScrollPosition().y(), scroll.y(), 1);
  }
}

TEST_F(TreeWindowTest, ResizingTheOverviewKeepsTheScrollPositionAndRescalesTheRectangle) {
  auto w = Open(LargeTree(), TreeKind::Descendant);
  w->ScrollTo(6, 20);
  w->SendCommand(kModeCommand);
  Settle();
  const Rect before = w->viewRectangle();
  w->resize(w->width() / 2, w->height() / 2);
  Settle();

  const Size client = ClientOf(*w);
  const double scale = FittingScale(*w);
  EXPECT_DOUBLE_EQ(w->scale(), scale);
  const Rect after = w->viewRectangle();
  EXPECT_NE(after, before);
  EXPECT_EQ(after.left, std::lround(6 * 50 * scale));
  EXPECT_EQ(after.top, std::lround(20 * 12 * scale));
  EXPECT_EQ(after.Width(), std::lround(client.cx * scale));
  EXPECT_EQ(after.Height(), std::lround(client.cy * scale));
}

// Scrolled as far as it goes, detail mode shows the tree's right and bottom edges inside the
// window, less than a scroll unit from the window's own, whatever the window's size; a tree
// that fits needs no scrolling at all.
TEST_F(TreeWindowTest, DetailModeScrollsOverTheWholeTreeAndNoFurther) {
  auto w = Open(LargeTree(), TreeKind::Descendant);
  const Size tree = w->treeSize();
  for (QSize size : {w->size(), w->size() / 2, w->size() * 3 / 4}) {
    w->resize(size);
    Settle();
    const Size client = ClientOf(*w);
    ASSERT_GT(tree.cx, client.cx);
    ASSERT_GT(tree.cy, client.cy);
    w->ScrollTo(10000, 10000);
    const QPoint offset = w->ScrollOffset();
    EXPECT_LE(tree.cx - offset.x(), client.cx) << size.width();
    EXPECT_GT(tree.cx - offset.x(), client.cx - kTreeScrollUnitX) << size.width();
    EXPECT_LE(tree.cy - offset.y(), client.cy) << size.height();
    EXPECT_GT(tree.cy - offset.y(), client.cy - kTreeScrollUnitY) << size.height();
  }

  auto small = Open(family.AddPerson("Pa"), TreeKind::Descendant);
  small->ScrollTo(10000, 10000);
  EXPECT_EQ(small->ScrollPosition(), QPoint(0, 0));
}

// The screen: names in dark red, connector lines navy, the view rectangle drawn with XOR in red.
TEST_F(TreeWindowTest, PaintsTheTreeInItsColoursAndTheRectangleWithXor) {
  const int proband = family.AddPerson("HHHHHH");
  family.AddFamily(family.AddPerson("Father"), 0, {proband});
  auto w = Open(proband, TreeKind::Ancestor);
  const QColor background = w->Client()->palette().color(QPalette::Window);

  QImage shot = w->Client()->grab().toImage();
  const TreeNode& root = w->root();
  const int x = w->layout().Column(1);
  EXPECT_EQ(shot.pixel(x - 10, root.midY), qRgb(0, 0, 128));
  int nameRed = 0;
  for (int px = x; px < x + root.nameWidth; ++px) {
    for (int py = root.top; py < root.top + root.lineHeight; ++py) nameRed += shot.pixel(px, py) == qRgb(128, 0, 0);
  }
  EXPECT_GT(nameRed, 10);
  EXPECT_EQ(shot.pixel(0, 5), background.rgb());

  w->SendCommand(kModeCommand);
  Settle();
  shot = w->Client()->grab().toImage();
  const Rect view = w->viewRectangle();
  ASSERT_GT(view.Height(), 10);
  EXPECT_EQ(shot.pixel(view.left, view.top + 5), qRgb(255 ^ background.red(), background.green(), background.blue()));
  // The tree keeps its colours in the overview.
  int navy = 0;
  nameRed = 0;
  for (int py = 0; py < shot.height(); ++py) {
    for (int px = 0; px < shot.width(); ++px) {
      navy += shot.pixel(px, py) == qRgb(0, 0, 128);
      nameRed += shot.pixel(px, py) == qRgb(128, 0, 0);
    }
  }
  EXPECT_GT(navy, 10);
  EXPECT_GT(nameRed, 10);
}

// The names on the screen are in bold Arial (its metric twin Liberation Sans) 14 pixels high:
// the pixels of a drawn name are those of the name written in that font on the window's
// background, and nothing else.
TEST_F(TreeWindowTest, NamesAreDrawnInBoldArialFourteenPixelsHigh) {
  const QString name = QStringLiteral("Wilhelmina Augusta Bergqvist");
  auto w = Open(family.AddPerson(name.toStdString()), TreeKind::Ancestor);
  const QImage shot = w->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const TreeNode& root = w->root();

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(14);
  font.setWeight(QFont::Bold);
  ASSERT_EQ(QFontInfo(font).family(), "Liberation Sans") << "the font is not installed";
  const QStaticText text(name);
  QImage expected(QFontMetrics(font).horizontalAdvance(name) + 2, root.lineHeight, QImage::Format_RGB32);
  ASSERT_LT(expected.width(), root.nameWidth + kTreeWindowMetrics.nameGap) << "the name runs into the lines";
  expected.fill(w->Client()->palette().color(QPalette::Window));
  {
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(QColor(128, 0, 0));
    painter.drawStaticText(QPoint(0, 0), text);
  }
  const QImage drawn = shot.copy(w->layout().Column(root.level), root.top, expected.width(), expected.height());
  int ink = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) ink += drawn.pixel(x, y) == qRgb(128, 0, 0);
  }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(drawn, expected);
}

// In the overview a repaint of a part of the window, such as the track of the dragged view
// rectangle, puts back what a repaint of the whole window shows there.
TEST_F(TreeWindowTest, OverviewRepaintOfAPartShowsWhatTheWholeShows) {
  auto w = Open(LargeTree(), TreeKind::Descendant);
  w->ScrollTo(2, 10);
  w->SendCommand(kModeCommand);
  Settle();
  const QImage whole = w->Client()->grab().toImage();
  const QColor background = w->Client()->palette().color(QPalette::Window);
  for (const QRect part : {QRect(0, 0, 120, 60), QRect(w->viewRectangle().left - 2, w->viewRectangle().top - 2, 9, 50)}) {
    QImage partial(whole.size(), whole.format());
    partial.fill(Qt::black);
    w->Client()->render(&partial, part.topLeft(), QRegion(part));
    int differing = 0;
    int drawn = 0;
    for (int y = std::max(0, part.top()); y <= part.bottom(); ++y) {
      for (int x = std::max(0, part.left()); x <= part.right(); ++x) {
        differing += partial.pixel(x, y) != whole.pixel(x, y);
        drawn += whole.pixel(x, y) != background.rgb();
      }
    }
    EXPECT_EQ(differing, 0) << part.x() << "," << part.y();
    EXPECT_GT(drawn, 20) << part.x() << "," << part.y();
  }
}

TEST_F(TreeWindowTest, ExitHelpAndAReplacedDatabaseClose) {
  auto w = Open(family.AddPerson("Pa"), TreeKind::Ancestor);
  w->SendCommand(menu_id::tree_window::kHelp);
  EXPECT_EQ(app.help().lastContext(), help_id::kTreeWindow);
  EXPECT_TRUE(w->isVisible());
  w->SendCommand(menu_id::tree_window::kExit);
  EXPECT_FALSE(w->isVisible());

  auto other = Open(1, TreeKind::Descendant);
  NewDatabase(app.db());
  EXPECT_FALSE(other->isVisible());
}

}  // namespace
}  // namespace talvikko::test
