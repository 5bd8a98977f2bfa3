// The spouses and children lists: each line in the colour of its marriage, the selected line
// after a focus change in yellow on black, and the move menu.

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "model/Database.h"
#include "platform/DeviceContext.h"
#include "platform/QtDeviceContext.h"
#include "tests/dialogkit/PickerDialog.h"

namespace talvikko::testing {
namespace {

// Fills the spouses and children lists of a PickerDialog, then checks their lines by counting
// pixels of a colour and their menus through the recorded commands. The fixture builds two
// marriages of Hans, and FillLists passes the marriage number to Add as the colour. LinePixels
// holds a picture of a list at one moment, so a test makes a new one after a change it wants to
// see. In the menu tests the seam must be told which item the pop-up answers with before the click
// or key is sent.
class OrderedListTest : public PickerTest {
 protected:
  // Hans has two marriages: with Ane (their child Per) and with Kari (their child Liv).
  OrderedListTest()
      : hans(AddPerson("Hans Jensen")),
        ane(AddPerson("Ane Olsen", "", "", false)),
        kari(AddPerson("Kari Dahl", "", "", false)),
        per(AddPerson("Per Jensen")),
        liv(AddPerson("Liv Jensen", "", "", false)) {
    // The order of these calls gives the marriage numbers: Ane's becomes 1 and Kari's 2, which the
    // expected colours rely on.
    records.AddFamily(&hans, &ane, {&per});
    records.AddFamily(&hans, &kari, {&liv});
  }

  // As the family relations dialog fills them: marriage i gives its spouse and its children
  // colour i.
  void FillLists(PickerDialog& d, const Person& individual) {
    // Marriages and children are counted from 1, the lines of a list from 0. For Hans, i = 1 adds
    // Ane and Per with colour 1, and i = 2 adds Kari and Liv with colour 2.
    for (int i = 1; i <= individual.marriageCount(); ++i) {
      const Family* family = FamilyByNumber(state.db, individual.Marriage(i));
      d.spouses->Add(PersonByNumber(state.db, individual.IsMale() ? family->wife() : family->husband()), i);
      for (int c = 1; c <= family->childCount(); ++c) d.children->Add(PersonByNumber(state.db, family->Child(c)), i);
    }
    QApplication::processEvents();
  }

  Person& hans;
  Person& ane;
  Person& kari;
  Person& per;
  Person& liv;
};

// The pixels of one line as the list shows it, and how many of them have a colour.
struct LinePixels {
  // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the whole list
  // with its frame.
  LinePixels(OrderedPersonList& list, int line)
      : image(list.viewport()->grab().toImage()), rect(list.visualItemRect(list.item(line))) {}

  int Count(QColor colour, int fromX = 0) const {
    int n = 0;
    // Just exact matches count, so softened edge pixels of the letters are left out; fromX is
    // measured from the line's left edge.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left() + fromX; x <= rect.right(); ++x) n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
  }
  QColor Background() const { return image.pixelColor(rect.left() + 1, rect.top() + 1); }
  // The full count less the count from x on leaves the columns before x; for x = 5 these are
  // columns 0 to 4.
  int TextLeftOf(QColor colour, int x) const { return Count(colour) - Count(colour, x); }

  QImage image;
  QRect rect;
};

QColor Palette(int entry) { return ToQColor(PaletteColour(entry)); }

struct ColouredLine {
  int list;
  int line;
  std::string_view name;
  int colour;
};

void PrintTo(const ColouredLine& c, std::ostream* os) { *os << "list " << c.list << " line " << c.line; }

class MarriageColourTest : public OrderedListTest, public ::testing::WithParamInterface<ColouredLine> {};

TEST_P(MarriageColourTest, EachLineIsDrawnInTheColourOfItsMarriage) {
  PickerDialog& d = OpenDialog();
  FillLists(d, hans);
  OrderedPersonList& list = *(GetParam().list == kSpouses ? d.spouses : d.children);
  const int colour = GetParam().colour;
  ASSERT_EQ(list.Count(), 2);
  ASSERT_EQ(list.PersonAt(GetParam().line)->Name(), GetParam().name);
  // The marriage number given to Add is read back from the person's generation.
  EXPECT_EQ(list.PersonAt(GetParam().line)->generation(), colour);

  const LinePixels pixels(list, GetParam().line);
  EXPECT_EQ(pixels.Background(), QColor(Qt::white));
  EXPECT_GT(pixels.Count(Palette(colour)), 20);
  // 3 - colour is the other marriage: 2 for 1, and 1 for 2.
  EXPECT_EQ(pixels.Count(Palette(3 - colour)), 0);
  EXPECT_EQ(pixels.TextLeftOf(Palette(colour), 5), 0);  // written 5 pixels in
}

INSTANTIATE_TEST_SUITE_P(TwoMarriages, MarriageColourTest,
                         ::testing::Values(ColouredLine{kSpouses, 0, "Ane Olsen", 1},
                                           ColouredLine{kSpouses, 1, "Kari Dahl", 2},
                                           ColouredLine{kChildren, 0, "Per Jensen", 1},
                                           ColouredLine{kChildren, 1, "Liv Jensen", 2}));

TEST_F(OrderedListTest, NoPersonMakesNoLine) {
  PickerDialog& d = OpenDialog();
  d.children->Add(nullptr, 3);
  EXPECT_EQ(d.children->Count(), 0);
  // Asking an empty list for a line gives null.
  EXPECT_EQ(d.children->PersonAt(0), nullptr);
}

TEST_F(OrderedListTest, TheLineSelectedByAClickIsYellowOnBlackUntilTheListIsDrawnAnew) {
  PickerDialog& d = OpenDialog();
  FillLists(d, hans);
  QTest::mouseClick(d.spouses->viewport(), Qt::LeftButton, {}, LineCentre(*d.spouses, 1));
  QApplication::processEvents();
  ASSERT_EQ(d.spouses->Selection(), 1);

  const LinePixels selected(*d.spouses, 1);
  EXPECT_EQ(selected.Background(), QColor(Qt::black));
  EXPECT_GT(selected.Count(QColor(255, 255, 0)), 20);
  EXPECT_EQ(selected.Count(Palette(2)), 0);
  const LinePixels other(*d.spouses, 0);
  EXPECT_EQ(other.Background(), QColor(Qt::white));
  EXPECT_GT(other.Count(Palette(1)), 20);

  d.spouses->Add(&per, 1);
  QApplication::processEvents();
  ASSERT_EQ(d.spouses->Selection(), 1);
  const LinePixels drawnAnew(*d.spouses, 1);
  EXPECT_EQ(drawnAnew.Background(), QColor(Qt::white));
  EXPECT_GT(drawnAnew.Count(Palette(2)), 20);
}

TEST_F(OrderedListTest, MovingWithNoLineChosenAsksForAPersonFirst) {
  PickerDialog& d = OpenDialog();
  FillLists(d, hans);
  // The menu opens even with nothing chosen; the message comes once an item has been picked.
  seam.ExpectPopup(kMoveUpItem).ExpectMessage("You must first choose a person");
  // Below the last line, so that the click chooses nothing.
  QTest::mouseClick(d.spouses->viewport(), Qt::RightButton, {}, QPoint(10, d.spouses->viewport()->height() - 3));

  EXPECT_EQ(seam.LastPopupItems(),
            (std::vector<std::pair<int, QString>>{{kMoveUpItem, "Move one step up"}, {kMoveDownItem, "Move one step down"}}));
  EXPECT_EQ(seam.LastPopupPoint(), QPoint(d.spouses->width(), 0));
  EXPECT_EQ(seam.Beeps(), 1);
  EXPECT_EQ(seam.LastCaption(), "Message");
  EXPECT_EQ(seam.LastIcon(), MessageIcon::Information);
  EXPECT_TRUE(d.commands.empty());
}

struct MoveRequest {
  int list;
  int line;
  int item;  // 0: the menu is dismissed
  std::vector<Command> commands;
};

void PrintTo(const MoveRequest& r, std::ostream* os) {
  *os << "list " << r.list << " line " << r.line << " menu item " << r.item;
}

class MoveMenuTest : public OrderedListTest, public ::testing::WithParamInterface<MoveRequest> {};

TEST_P(MoveMenuTest, TheRightButtonChoosesTheLineAndTheMenuAsksTheDialogToMoveIt) {
  PickerDialog& d = OpenDialog();
  FillLists(d, hans);
  OrderedPersonList& list = *(GetParam().list == kSpouses ? d.spouses : d.children);
  seam.ExpectPopup(GetParam().item);
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, LineCentre(list, GetParam().line));

  EXPECT_EQ(list.Selection(), GetParam().line);
  EXPECT_EQ(d.commands, GetParam().commands);
  EXPECT_EQ(seam.Beeps(), 0);
}

// From the keyboard: the menu key, or Shift+F10 which the dialog turns into the same event,
// opens the move menu for the line chosen with the arrows.
TEST_F(OrderedListTest, TheMenuKeyOpensTheMoveMenuForTheChosenLine) {
  PickerDialog& d = OpenDialog();
  FillLists(d, hans);
  d.children->setFocus();
  // Setting the selection from code records no selection change, as the check of the commands
  // below shows.
  d.children->SetSelection(1);
  seam.ExpectPopup(kMoveUpItem);
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), d.children->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(d.children->viewport(), &key);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(d.commands, (std::vector<Command>{{kChildren + kMoveCommandOffset, 0, MakeLong(1, 2)}}));

  seam.ExpectPopup(kMoveDownItem);
  QTest::keyClick(d.children, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(seam.AllStepsTaken());
  ASSERT_EQ(d.commands.size(), 2u);
  // The second half is still 2, for the dialog recorded the first request without moving the line.
  EXPECT_EQ(d.commands.back(), (Command{kChildren + kMoveCommandOffset, 0, MakeLong(2, 2)}));

  // The mouse's own menu event changes nothing: its menu comes with the button's release.
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5), d.children->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(d.children->viewport(), &mouse);
  EXPECT_EQ(d.commands.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MoveMenuTest,
    ::testing::Values(MoveRequest{kSpouses, 1, kMoveUpItem,
                                  {{kSpouses, notify::kSelChange, 0}, {kSpouses + kMoveCommandOffset, 0, MakeLong(1, 2)}}},
                      MoveRequest{kChildren, 0, kMoveDownItem,
                                  {{kChildren, notify::kSelChange, 0}, {kChildren + kMoveCommandOffset, 0, MakeLong(2, 1)}}},
                      MoveRequest{kSpouses, 0, 0, {{kSpouses, notify::kSelChange, 0}}}));

}  // namespace
}  // namespace talvikko::testing
