// Dragging persons between the controls with the mouse: where a drag starts, where the drop
// lands, the right button on the parent fields, and the cursors around a drag.

#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/Bitmaps.h"
#include "tests/dialogkit/PickerDialog.h"

namespace talvikko::testing {
namespace {

// Feeds synthetic mouse events to the controls of a PickerDialog and compares the messages,
// commands and cursors that result with exact expected values. The fixture puts two persons in the
// database first; each test then opens the dialog, fills the control it needs, and presses and
// moves. The dialog's OnMessage records what arrives, sets dragActive on a drag start and clears
// it on a drop, so that flag carries over from one step of a test to the next.
class DragTest : public PickerTest {
 protected:
  DragTest() : hans(AddPerson("Hans Jensen")), unknown(AddPerson("????")) {}

  // Presses the left button on a line of a list and moves the mouse a little with it down.
  static void PressAndMove(ListBoxControl& list, int line) {
    const QPoint at = LineCentre(list, line);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(list.viewport(), at + QPoint(4, 1));
    QApplication::processEvents();
  }

  static void PressAndMove(QWidget& field) {
    QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(&field, QPoint(12, 5));
    QApplication::processEvents();
  }

  // The expected start carries the source control's id and the person's address, so comparing
  // messages checks for this very Person object and not for one with the same name.
  static Message DragStart(int id, Person& person) {
    return {wm::kDragStart, static_cast<uintptr_t>(id), reinterpret_cast<intptr_t>(&person)};
  }
  // A drop names just the target's id; the person is known from the drag start before it.
  static Message Drop(int id) { return {wm::kDragDrop, static_cast<uintptr_t>(id), 0}; }

  // Where the centre of a target lies in the coordinates of a source widget.
  static QPoint Over(const QWidget& target, const QWidget& source) {
    // Going through global coordinates works for widgets with different parents. The result can be
    // negative or beyond the source's size, which is how a release outside the source looks.
    return source.mapFromGlobal(target.mapToGlobal(target.rect().center()));
  }

  Person& hans;
  Person& unknown;
};

TEST_F(DragTest, ADragFromThePersonListStartsWithTheChosenPersonAndEndsOverTheTarget) {
  PickerDialog& d = OpenDialog();
  d.allPersons->Refill();
  ASSERT_EQ(d.allPersons->LineText(1), "Hans Jensen");
  PressAndMove(*d.allPersons, 1);
  // Exactly one start for the press and the move, and OnMessage has set dragActive from it.
  ASSERT_EQ(d.messages, (std::vector<Message>{DragStart(kAllPersons, hans)}));
  ASSERT_TRUE(d.dragActive);

  QTest::mouseRelease(d.Field(kIndividual), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(d.messages.back(), Drop(kIndividual));
}

// Qt gives the release to the widget that was pressed; the drop must still land where the
// button is let go.
struct ReleasePlace {
  const char* where;
  int target;  // 0: over the dialog itself
};

void PrintTo(const ReleasePlace& p, std::ostream* os) { *os << "over the " << p.where; }

class ReleaseHandedOnTest : public DragTest, public ::testing::WithParamInterface<ReleasePlace> {};

TEST_P(ReleaseHandedOnTest, AReleaseGivenToTheSourceReachesWhatIsUnderThePointer) {
  PickerDialog& d = OpenDialog();
  d.allPersons->Refill();
  PressAndMove(*d.allPersons, 1);
  ASSERT_TRUE(d.dragActive);

  QWidget* source = d.allPersons->viewport();
  // The dialog's point lies 3 pixels in from its top right corner, which the template leaves free
  // of controls. For the spouses list the centre is taken on the viewport, the part that shows the
  // lines.
  const QPoint at = GetParam().target == 0 ? source->mapFromGlobal(d.mapToGlobal(QPoint(d.width() - 3, 3)))
                    : GetParam().target == kSpouses ? Over(*d.spouses->viewport(), *source)
                                                    : Over(*d.Item(GetParam().target), *source);
  QTest::mouseRelease(source, Qt::LeftButton, {}, at);
  QApplication::processEvents();

  // Over the bare dialog the drag start stays the only message, and the release goes to the
  // dialog's mouseReleaseEvent, which counts it. Over a control a drop follows and the dialog sees
  // no release. The source list is a target too: letting go over it gives Drop(kAllPersons).
  if (GetParam().target == 0) {
    EXPECT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.releasesOverDialog, 1);
  } else {
    ASSERT_EQ(d.messages.size(), 2u);
    EXPECT_EQ(d.messages.back(), Drop(GetParam().target));
    EXPECT_EQ(d.releasesOverDialog, 0);
  }
}

// The place also names the test, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Places, ReleaseHandedOnTest,
                         ::testing::Values(ReleasePlace{"source", kAllPersons}, ReleasePlace{"father", kFather},
                                           ReleasePlace{"spouses", kSpouses}, ReleasePlace{"dialog", 0}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(DragTest, NoDragStartsFromAnUnknownLineOrWhileADragIsActive) {
  PickerDialog& d = OpenDialog();
  d.allPersons->Refill();
  ASSERT_EQ(d.allPersons->LineText(0), "????");
  PressAndMove(*d.allPersons, 0);
  // Ends the first press, so that the next one starts with the button up; with no drag begun it
  // must bring no drop either.
  QTest::mouseRelease(d.allPersons->viewport(), Qt::LeftButton);
  EXPECT_TRUE(d.messages.empty());

  d.dragActive = true;
  PressAndMove(*d.allPersons, 1);
  d.Field(kIndividual)->ShowPerson(&hans);
  PressAndMove(*d.Field(kIndividual));
  EXPECT_TRUE(d.messages.empty());
}

// PickerDialog attaches the proband list without Dragging::On, unlike the person list.
TEST_F(DragTest, APickerWithoutDraggingStartsNoDrag) {
  PickerDialog& d = OpenDialog();
  d.proband->Refill();
  ASSERT_EQ(d.proband->LineText(1), "Hans Jensen");  // the press lands on a person
  PressAndMove(*d.proband, 1);
  EXPECT_TRUE(d.messages.empty());
  EXPECT_FALSE(d.dragActive);
}

TEST_F(DragTest, AFieldShowsItsPersonAndStartsADragOnlyWithOne) {
  PickerDialog& d = OpenDialog();
  PersonField& field = *d.Field(kFather);
  field.ShowPerson(nullptr);
  EXPECT_EQ(d.ItemText(kFather), "????");
  PressAndMove(field);
  QTest::mouseRelease(&field, Qt::LeftButton);
  EXPECT_TRUE(d.messages.empty());

  field.ShowPerson(&hans);
  EXPECT_EQ(d.ItemText(kFather), "Hans Jensen");
  EXPECT_EQ(field.ShownPerson(), &hans);
  PressAndMove(field);
  QTest::mouseRelease(d.proband->viewport(), Qt::LeftButton);  // not a drop target
  QTest::mouseRelease(d.allPersons->viewport(), Qt::LeftButton);
  QApplication::processEvents();
  // The release over the proband list adds no message and leaves the drag running, so the later
  // release over the person list still makes the drop.
  EXPECT_EQ(d.messages, (std::vector<Message>{DragStart(kFather, hans), Drop(kAllPersons)}));
}

TEST_F(DragTest, ADragFromTheSpousesListCarriesTheChosenLinesPerson) {
  PickerDialog& d = OpenDialog();
  // Hans goes in second, so a list that took the first line instead of the pressed one would send
  // the wrong person.
  d.spouses->Add(&unknown, 1);
  d.spouses->Add(&hans, 2);
  PressAndMove(*d.spouses, 1);
  EXPECT_EQ(d.messages, (std::vector<Message>{DragStart(kSpouses, hans)}));
}

struct RightButton {
  int field;
  std::vector<Command> commands;
};

void PrintTo(const RightButton& r, std::ostream* os) { *os << "field " << r.field; }

class FieldRightButtonTest : public DragTest, public ::testing::WithParamInterface<RightButton> {};

TEST_P(FieldRightButtonTest, OnlyTheParentFieldsAskToSwitchParents) {
  PickerDialog& d = OpenDialog();
  QTest::mouseClick(d.Field(GetParam().field), Qt::RightButton);
  // The dialog leaves edit change notices out of its commands, so an empty list means that the
  // click asked for nothing.
  EXPECT_EQ(d.commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldRightButtonTest,
                         ::testing::Values(RightButton{kIndividual, {}}, RightButton{kFather, {{ctl::family_edit::kSwitchParents, 0, 0}}},
                                           RightButton{kMother, {{ctl::family_edit::kSwitchParents, 0, 0}}}));

struct CursorChange {
  int control;
  int kind;
  Qt::CursorShape shape;
};

void PrintTo(const CursorChange& c, std::ostream* os) { *os << "control " << c.control << " kind " << c.kind; }

class CursorChangeTest : public DragTest, public ::testing::WithParamInterface<CursorChange> {};

TEST_P(CursorChangeTest, EachKindGivesItsCursor) {
  PickerDialog& d = OpenDialog();
  QWidget* control = d.Item(GetParam().control);
  if (auto* field = dynamic_cast<PersonField*>(control)) field->ChangeCursor(GetParam().kind);
  if (auto* list = dynamic_cast<PersonPickerList*>(control)) list->ChangeCursor(GetParam().kind);
  if (auto* list = dynamic_cast<OrderedPersonList*>(control)) list->ChangeCursor(GetParam().kind);

  EXPECT_EQ(control->cursor().shape(), GetParam().shape);
  if (GetParam().shape == Qt::BitmapCursor) {
    EXPECT_EQ(control->cursor().pixmap().toImage(), LoadCursor("moveman").pixmap().toImage());
  }
}

// Kind 2 is where the controls differ: a field gets the I-beam, the lists the arrow.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CursorChangeTest,
    ::testing::Values(CursorChange{kIndividual, 0, Qt::ArrowCursor}, CursorChange{kIndividual, 1, Qt::BitmapCursor},
                      CursorChange{kMother, 2, Qt::IBeamCursor}, CursorChange{kAllPersons, 0, Qt::ArrowCursor},
                      CursorChange{kAllPersons, 1, Qt::BitmapCursor}, CursorChange{kAllPersons, 2, Qt::ArrowCursor},
                      CursorChange{kChildren, 1, Qt::BitmapCursor}, CursorChange{kChildren, 2, Qt::ArrowCursor}));

// A field that lets go of the mouse no longer selects text while the button stays down.
TEST_F(DragTest, AfterACursorChangeTheFieldStopsSelectingText) {
  PickerDialog& d = OpenDialog();
  d.dragActive = true;  // no drag starts; only the field's own handling of the mouse
  PersonField& field = *d.Field(kIndividual);
  field.ShowPerson(&hans);
  // The first pass is the counterproof: the same stroke without the cursor change does select
  // text, so the missing selection in the second pass comes from ChangeCursor.
  for (const bool released : {false, true}) {
    field.deselect();
    QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(3, field.height() / 2));
    if (released) field.ChangeCursor(1);
    QTest::mouseMove(&field, QPoint(field.width() - 3, field.height() / 2));
    EXPECT_EQ(field.hasSelectedText(), !released) << (released ? "after" : "without") << " the cursor change";
    QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(field.width() - 3, field.height() / 2));
  }
}

}  // namespace
}  // namespace talvikko::testing
