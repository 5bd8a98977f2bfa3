// Dropping persons in the family relations dialog with the mouse: which drops are refused,
// and the links that adding a child, setting a parent, linking spouses, removing a link and
// changing the individual make in the records.

#include <optional>
#include <ostream>

#include "tests/entry/FamilyEditFixture.h"

namespace talvikko::testing {
namespace {

// ---- Refused drops

struct RefusedDrop {
  // Becomes the last part of the test's name, so it must be unique within the suite and consist of
  // letters, digits and underscores.
  const char* name;
  const char* individual;
  // The control where the drag starts. kPersons leads to DragFromPersonList with the name in
  // dragged; another control goes to DragFrom, which takes row 0 if it is a list and leaves
  // dragged unused.
  int source;
  const char* dragged;  // for drags from the person list
  int target;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const RefusedDrop& c, std::ostream* os) { *os << c.name; }

class RefusedDropTest : public FamilyEditTest, public ::testing::WithParamInterface<RefusedDrop> {};

// The records are compared as the database file would hold them, so a change to any person or
// family shows, not just one to the two persons involved.
TEST_P(RefusedDropTest, ChangesNoRecord) {
  const RefusedDrop& c = GetParam();
  Open(&Named(c.individual));
  const std::vector<uint8_t> before = Snapshot();
  if (c.source == kPersons)
    DragFromPersonList(c.dragged);
  else
    DragFrom(c.source);
  // Without this check a drag that had not started would pass the rest of the test, since nothing
  // would change then either.
  ASSERT_TRUE(dialog->DragActive());
  ReleaseOver(c.target);

  EXPECT_FALSE(dialog->DragActive());
  EXPECT_EQ(Snapshot(), before);
  // Checked apart from the bytes: a drop that wrote back equal values would leave the snapshot the
  // same and could still mark the database as changed.
  EXPECT_FALSE(db().dataChanged);
  EXPECT_EQ(dialog->ItemText(kIndividual), c.individual);
  EXPECT_TRUE(seam.Log().empty());
}

// Ville has a father, a mother, a wife and a child, so each field has somebody to drag. Erkki has
// no parents, so his two cases fail on the sex of the dragged person and not on a place already
// taken. The last case is the reverse: Pekka is a man, but Olli is already Ville's father.
INSTANTIATE_TEST_SUITE_P(
    Drops, RefusedDropTest,
    ::testing::Values(RefusedDrop{"IndividualOntoPersonList", "Ville Virtanen", kIndividual, "", kPersons},
                      RefusedDrop{"IndividualOntoChildren", "Ville Virtanen", kIndividual, "", kChildren},
                      RefusedDrop{"IndividualOntoSpouses", "Ville Virtanen", kIndividual, "", kSpouses},
                      RefusedDrop{"IndividualOntoFather", "Ville Virtanen", kIndividual, "", kFather},
                      RefusedDrop{"SpouseOntoChildren", "Ville Virtanen", kSpouses, "", kChildren},
                      RefusedDrop{"ChildOntoSpouses", "Ville Virtanen", kChildren, "", kSpouses},
                      RefusedDrop{"FatherOntoMother", "Ville Virtanen", kFather, "", kMother},
                      RefusedDrop{"PersonListOntoItself", "Ville Virtanen", kPersons, "Pekka Aho", kPersons},
                      RefusedDrop{"WomanOntoFather", "Erkki Aho", kPersons, "Kaisa Aho", kFather},
                      RefusedDrop{"ManOntoMother", "Erkki Aho", kPersons, "Pekka Aho", kMother},
                      RefusedDrop{"AnotherManOntoTheFather", "Ville Virtanen", kPersons, "Pekka Aho", kFather}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyEditTest, WithoutAnIndividualOnlyTheIndividualFieldTakesDrops) {
  Open(nullptr);
  EXPECT_EQ(dialog->ItemText(kIndividual), "????");
  const std::vector<uint8_t> before = Snapshot();
  // The snapshot was taken before the loop, so one comparison after it covers all four drops.
  for (int target : {kChildren, kSpouses, kFather, kMother}) Move("Erkki Aho", target);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(db().dataChanged);

  // The same kind of drag now succeeds, and the other fields follow from the two families of the
  // fixture: Ville is the child in the first and the husband in the second.
  Move("Ville Virtanen", kIndividual);
  EXPECT_EQ(dialog->Individual(), &ville);
  EXPECT_EQ(dialog->ItemText(kIndividual), "Ville Virtanen");
  EXPECT_EQ(dialog->ItemText(kFather), "Olli Virtanen");
  EXPECT_EQ(dialog->ItemText(kMother), "Aino Virtanen");
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Liisa Virtanen"}));
  EXPECT_EQ(Rows(kChildren), (std::vector<std::string>{"Matti Virtanen"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));
  EXPECT_FALSE(db().dataChanged);  // choosing the individual changes no record
}

// Starts in adoptive mode with a drag from the children list, to show that choosing an individual
// also resets the mode. Matti's natural parents must therefore appear, and the marriage data
// button goes off because he has no marriage.
TEST_F(FamilyEditTest, APersonDroppedFromAnyPlaceOnTheIndividualFieldBecomesTheIndividualInNormalMode) {
  Open(&ville);
  SwitchParents();
  ASSERT_TRUE(dialog->adoptiveMode());
  DragFrom(kChildren, 0);
  ReleaseOver(kIndividual);
  EXPECT_EQ(dialog->Individual(), &matti);
  EXPECT_FALSE(dialog->adoptiveMode());
  EXPECT_EQ(dialog->ItemText(kFatherCaption), "Father");
  EXPECT_EQ(dialog->ItemText(kFather), "Ville Virtanen");
  EXPECT_EQ(dialog->ItemText(kMother), "Liisa Virtanen");
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
}

// ---- Adding a child

struct NewFamilyCase {
  const char* individual;
  // Tells which place of the new family the individual takes; the other place must stay 0, which
  // means nobody.
  bool asHusband;
};

void PrintTo(const NewFamilyCase& c, std::ostream* os) { *os << c.individual; }

class ChildOfUnmarriedTest : public FamilyEditTest, public ::testing::WithParamInterface<NewFamilyCase> {};

// Pekka and Kaisa start without a family, so the drop has to create one. The fixture made families
// 1 and 2, hence the new one is number 3.
TEST_P(ChildOfUnmarriedTest, MakesAFamilyOfTheIndividualAndTheChild) {
  Person& individual = Named(GetParam().individual);
  Open(&individual);
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
  Move("Erkki Aho", kChildren);

  ASSERT_EQ(db().families.count(), 3);
  const Family& family = *FamilyByNumber(db(), 3);
  EXPECT_EQ(family.husband(), GetParam().asHusband ? individual.number() : 0);
  EXPECT_EQ(family.wife(), GetParam().asHusband ? 0 : individual.number());
  EXPECT_EQ(Children(family), std::vector<int16_t>{erkki.number()});
  EXPECT_EQ(erkki.parentFamily(), 3);
  EXPECT_EQ(individual.marriageCount(), 1);
  // The marriage counts for the individual although the other place is empty, so the spouse list
  // has no row while the marriage data button is enabled.
  EXPECT_TRUE(Rows(kSpouses).empty());
  EXPECT_EQ(Rows(kChildren), (std::vector<std::string>{"Erkki Aho"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));
  EXPECT_TRUE(db().dataChanged);
  EXPECT_TRUE(dialog->Item(kSearch)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Sexes, ChildOfUnmarriedTest,
                         ::testing::Values(NewFamilyCase{"Pekka Aho", true}, NewFamilyCase{"Kaisa Aho", false}));

struct LinkedChild {
  const char* individual;
  const char* child;
  // True when the refusal comes with a message and one beep, false when it is silent.
  bool tellsParents;
};

void PrintTo(const LinkedChild& c, std::ostream* os) { *os << c.child << " onto " << c.individual; }

class LinkedChildTest : public FamilyEditTest, public ::testing::WithParamInterface<LinkedChild> {};

// Two different refusals: Ville is the child of another couple, which is reported, while Matti is
// already the child of Ville himself, where the drop does nothing and says nothing.
TEST_P(LinkedChildTest, IsNotAddedAgain) {
  Open(&Named(GetParam().individual));
  const std::vector<uint8_t> before = Snapshot();
  // Queued before the drop, because the message box opens and is answered inside Move.
  if (GetParam().tellsParents) seam.ExpectMessage("The person already has parents");
  Move(GetParam().child, kChildren);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(seam.Beeps(), GetParam().tellsParents ? 1 : 0);
  EXPECT_TRUE(seam.AllStepsTaken());
}

INSTANTIATE_TEST_SUITE_P(Children, LinkedChildTest,
                         ::testing::Values(LinkedChild{"Pekka Aho", "Ville Virtanen", true},
                                           LinkedChild{"Ville Virtanen", "Matti Virtanen", false}));

struct MarriageAnswers {
  const char* name;
  std::vector<int> buttons;  // pressed in the use-marriage dialog, one per question
  int childOf;               // the marriage (1, 2) that gets the child; 0 none
};

void PrintTo(const MarriageAnswers& c, std::ostream* os) { *os << c.name; }

class ChildOfTwoMarriagesTest : public FamilyEditTest, public ::testing::WithParamInterface<MarriageAnswers> {};

// Pekka has two marriages without children, so the dialog cannot tell which one the child belongs
// to and has to ask. The questions come in the order in which the marriages were added, and a Yes
// ends them.
TEST_P(ChildOfTwoMarriagesTest, AsksForEachMarriageInTurn) {
  Person& hilkka = AddPerson("Hilkka Aho", false);
  Family& first = AddFamily(&pekka, &kaisa);
  Family& second = AddFamily(&pekka, &hilkka);
  Open(&pekka);
  const std::vector<const char*> wives = {"Kaisa Aho", "Hilkka Aho"};
  for (std::size_t i = 0; i < GetParam().buttons.size(); ++i) {
    // The handler runs later, inside Move, when the loop has ended; i is therefore captured by
    // value, while the vector of wives outlives the call and can be captured by reference.
    seam.ExpectDialog("USE_MARRIAGE", [&, i](Dialog& d) {
      EXPECT_EQ(d.ItemText(ctl::use_marriage::kHusband), "Pekka Aho");
      EXPECT_EQ(d.ItemText(ctl::use_marriage::kWife), wives[i]);
      d.Press(GetParam().buttons[i]);
    });
  }
  Move("Erkki Aho", kChildren);

  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(Children(first), GetParam().childOf == 1 ? std::vector<int16_t>{erkki.number()} : std::vector<int16_t>{});
  EXPECT_EQ(Children(second), GetParam().childOf == 2 ? std::vector<int16_t>{erkki.number()} : std::vector<int16_t>{});
  // For buttons {kNo, kYes} childOf is 2: the first family keeps no children, the second gets
  // Erkki, and his parent family is the second's number. After two No answers it stays 0, so he is
  // linked to neither.
  EXPECT_EQ(erkki.parentFamily(), GetParam().childOf == 0 ? 0 : (GetParam().childOf == 1 ? first : second).number());
}

using ctl::use_marriage::kYes, ctl::use_marriage::kNo;

INSTANTIATE_TEST_SUITE_P(Answers, ChildOfTwoMarriagesTest,
                         ::testing::Values(MarriageAnswers{"NoToBoth", {kNo, kNo}, 0},
                                           MarriageAnswers{"YesToTheSecond", {kNo, kYes}, 2},
                                           MarriageAnswers{"YesToTheFirst", {kYes}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Setting a parent

struct ParentCase {
  const char* name;
  bool fatherMarried;       // Pekka is married to Kaisa (family 3)
  // No value means that the selection must not appear at all. Row 0 is a real answer, "None of the
  // listed", so it has to be told apart from an absent one.
  std::optional<int> spouseRow;  // the row chosen in the spouse selection, when it is asked
  int parentFamily;          // the family the individual is then a child of
};

void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }

class SetParentTest : public FamilyEditTest, public ::testing::WithParamInterface<ParentCase> {};

// Family numbers continue after the fixture's two. An unmarried Pekka gets a new family 3. If he
// is married, family 3 is his marriage to Kaisa: row 1 puts Erkki there, while row 0 makes a new
// family 4 without a wife.
TEST_P(SetParentTest, PutsTheIndividualIntoAFamilyOfTheFather) {
  const ParentCase& c = GetParam();
  if (c.fatherMarried) AddFamily(&pekka, &kaisa);
  Open(&erkki);
  // Tests whether a value is present, not whether it is nonzero, so the case with row 0 also
  // queues the dialog.
  if (c.spouseRow) {
    seam.ExpectDialog("SELECT_SPOUSE", [&](Dialog& d) {
      EXPECT_EQ(Lines(d, ctl::select_spouse::kSpouses), (std::vector<std::string>{"None of the listed", "Kaisa Aho"}));
      d.ItemAs<ListBoxControl>(ctl::select_spouse::kSpouses)->SetSelection(*c.spouseRow);
      d.Press(ctl::select_spouse::kOkButton);
    });
  }
  Move("Pekka Aho", kFather);

  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(erkki.parentFamily(), c.parentFamily);
  const Family* family = FamilyByNumber(db(), c.parentFamily);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->husband(), pekka.number());
  EXPECT_EQ(Children(*family), std::vector<int16_t>{erkki.number()});
  EXPECT_EQ(dialog->ItemText(kFather), "Pekka Aho");
  // The wife's number is nonzero only when his marriage was chosen; in the two new families the
  // mother field shows the placeholder text.
  EXPECT_EQ(dialog->ItemText(kMother), family->wife() ? "Kaisa Aho" : "????");
}

INSTANTIATE_TEST_SUITE_P(Fathers, SetParentTest,
                         ::testing::Values(ParentCase{"Unmarried", false, std::nullopt, 3},
                                           ParentCase{"NoneOfTheListed", true, 0, 4},
                                           ParentCase{"HisMarriage", true, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyEditTest, AMotherFillsTheEmptyPlaceOfTheParentFamily) {
  // Erkki already has a parent family, but its wife's place is empty. The drop must fill that
  // place and link Kaisa back to the same family instead of making another.
  Family& family = AddFamily(&pekka, nullptr, {&erkki});
  Open(&erkki);
  Move("Kaisa Aho", kMother);
  EXPECT_EQ(family.wife(), kaisa.number());
  EXPECT_EQ(kaisa.Marriage(1), family.number());
  EXPECT_EQ(dialog->ItemText(kMother), "Kaisa Aho");
}

// In normal mode the drop of Pekka on Ville's father field is refused, because Olli holds the
// place. In adoptive mode it goes to separate fields of the person, so the natural parent family
// and the number of families stay as they were.
TEST_F(FamilyEditTest, InAdoptiveModeADroppedParentBecomesTheAdoptiveParentOnly) {
  Open(&ville);
  SwitchParents();
  Move("Pekka Aho", kFather);
  Move("Kaisa Aho", kMother);
  EXPECT_EQ(ville.adoptiveFatherNumber(), pekka.number());
  EXPECT_EQ(ville.adoptiveMotherNumber(), kaisa.number());
  EXPECT_EQ(ville.parentFamily(), parents.number());
  EXPECT_EQ(db().families.count(), 2);
  EXPECT_EQ(dialog->ItemText(kFather), "Pekka Aho");
  EXPECT_EQ(dialog->ItemText(kMother), "Kaisa Aho");
}

// ---- Links that would make a person his or her own ancestor

struct LoopCase {
  const char* name;
  const char* individual;
  const char* dragged;
  int target;
  // Defaults to false, so just the case that needs the adoptive fields has to name it.
  bool adoptive = false;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopDropTest : public FamilyEditTest, public ::testing::WithParamInterface<LoopCase> {
 protected:
  // Besides the Virtanens: Kaisa is the mother of Erkki and Hilkka, Hilkka the mother of Pekka.
  void SetUp() override {
    Person& hilkka = AddPerson("Hilkka Aho", false);
    // Both families lack a husband, which leaves the father's place open for the case that drops
    // Pekka on Erkki's father field.
    AddFamily(nullptr, &kaisa, {&erkki, &hilkka});
    AddFamily(nullptr, &hilkka, {&pekka});
    // Cleared again after the extra families, so that the last check of the test sees nothing but
    // the effect of the drop.
    db().dataChanged = false;
  }
};

TEST_P(LoopDropTest, IsRefusedWithItsMessageAndABeepChangingNothing) {
  const LoopCase& c = GetParam();
  Open(&Named(c.individual));
  // Done before the snapshot, so that the comparison covers the drop alone.
  if (c.adoptive) SwitchParents();
  const std::vector<uint8_t> before = Snapshot();
  seam.ExpectMessage("That link would make a person his or her own ancestor");
  Move(c.dragged, c.target);
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(seam.Beeps(), 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(db().dataChanged);
}

// Olli is the father of Ville, and Ville of Matti, so the first five cases close that line. Liisa
// is not descended from Olli, but her child would also be her husband Ville's. The last case goes
// through a sibling: Erkki and Hilkka share one parent family, so making Pekka the father there
// would make him the father of his own mother Hilkka.
INSTANTIATE_TEST_SUITE_P(
    Links, LoopDropTest,
    ::testing::Values(LoopCase{"GrandfatherAsChildOfHisGrandson", "Matti Virtanen", "Olli Virtanen", kChildren},
                      LoopCase{"FatherAsChildOfHisSon", "Ville Virtanen", "Olli Virtanen", kChildren},
                      LoopCase{"FatherInLawAsChildOfTheCouple", "Liisa Virtanen", "Olli Virtanen", kChildren},
                      LoopCase{"GrandsonAsFather", "Olli Virtanen", "Matti Virtanen", kFather},
                      LoopCase{"GrandsonAsAdoptiveFather", "Olli Virtanen", "Matti Virtanen", kFather, true},
                      LoopCase{"NephewAsFatherOfHisMother", "Erkki Aho", "Pekka Aho", kFather}),
    [](const auto& info) { return std::string(info.param.name); });


// Repeats the drop that has just succeeded, because a second link between the same two persons
// must be refused with a message and leave the family count at 3.
TEST_F(FamilyEditTest, DroppingOnTheSpousesLinksThemOnce) {
  Open(&pekka);
  Move("Kaisa Aho", kSpouses);
  ASSERT_EQ(db().families.count(), 3);
  EXPECT_EQ(FamilyByNumber(db(), 3)->husband(), pekka.number());
  EXPECT_EQ(FamilyByNumber(db(), 3)->wife(), kaisa.number());
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Kaisa Aho"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));

  seam.ExpectMessage("The persons are already married");
  Move("Kaisa Aho", kSpouses);
  Move("Erkki Aho", kSpouses);  // two men: refused without a word
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(db().families.count(), 3);
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Kaisa Aho"}));
}

// Records the window each message box stands over.
class OwnerRecordingSeam : public ScriptedSeam {
 public:
  // Notes the owner and then passes the call on, so the expected messages are still matched and
  // answered by the script.
  int MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                 MessageButtons buttons) override {
    owners.push_back(owner);
    return ScriptedSeam::MessageBox(owner, text, caption, icon, buttons);
  }
  std::vector<QWidget*> owners;
};

TEST_F(FamilyEditTest, TheQuestionsOfASpouseLinkStandOverTheDialog) {
  // Opened from the person dialog, the dialog is that dialog's window: a question over the
  // main window would bring the person dialog in front of it.
  OwnerRecordingSeam questions;
  // Pekka has a family with an empty wife's place, so linking Kaisa raises the question whether to
  // use it. The Yes fills that place, and the second drop then meets an existing marriage.
  Family& family = AddFamily(&pekka, nullptr, {&erkki});
  Open(&pekka);
  questions.ExpectDialog("USE_MARRIAGE", [&](Dialog& d) {
    // The use-marriage question is a dialog and not a message box, so its parent is checked here;
    // the recorded owners cover the message that follows, which is why they hold one entry.
    EXPECT_EQ(d.parentWidget(), dialog.data());
    d.Press(ctl::use_marriage::kYes);
  });
  Move("Kaisa Aho", kSpouses);
  questions.ExpectMessage("The persons are already married");
  Move("Kaisa Aho", kSpouses);

  EXPECT_TRUE(questions.AllStepsTaken());
  EXPECT_EQ(questions.owners, std::vector<QWidget*>{dialog.data()});
  EXPECT_EQ(family.wife(), kaisa.number());
}

// ---- Removing links

TEST_F(FamilyEditTest, TheFatherDraggedBackLeavesTheIndividualWithoutParents) {
  // Natural parents hang on a single link from the child to a family. Taking the father away
  // removes Ville from that family, so the mother field empties as well.
  Open(&ville);
  DragFrom(kFather);
  ReleaseOver(kPersons);
  EXPECT_EQ(ville.parentFamily(), 0);
  EXPECT_TRUE(Children(parents).empty());
  EXPECT_EQ(parents.husband(), olli.number());  // kept: both spouses remain
  EXPECT_EQ(parents.wife(), aino.number());
  EXPECT_EQ(dialog->ItemText(kFather), "????");
  EXPECT_EQ(dialog->ItemText(kMother), "????");
  EXPECT_EQ(Rows(kSpouses), (std::vector<std::string>{"Liisa Virtanen"}));
}

TEST_F(FamilyEditTest, TheAdoptiveFatherDraggedBackIsOnlyCleared) {
  // Gives Ville the adoptive father before the dialog opens; the assertion on the father field
  // after SwitchParents confirms that it took effect.
  SetPersonField(ville, 70, pekka.number());
  Open(&ville);
  SwitchParents();
  ASSERT_EQ(dialog->ItemText(kFather), "Pekka Aho");
  DragFrom(kFather);
  ReleaseOver(kPersons);
  EXPECT_EQ(ville.adoptiveFatherNumber(), 0);
  // Unlike the removal of a natural father, this one must leave the parent family and its list of
  // children alone.
  EXPECT_EQ(ville.parentFamily(), parents.number());
  EXPECT_EQ(Children(parents), std::vector<int16_t>{ville.number()});
  EXPECT_EQ(dialog->ItemText(kFather), "????");
}

// The child goes first, which leaves a family of two spouses. Removing the wife then leaves one
// spouse without a child, and that is the state in which a family is dissolved.
TEST_F(FamilyEditTest, ASpouseOrChildDraggedBackLeavesTheIndividualsFamily) {
  Open(&ville);
  DragFrom(kChildren, 0);
  ReleaseOver(kPersons);
  EXPECT_EQ(matti.parentFamily(), 0);
  EXPECT_TRUE(Children(marriage).empty());  // kept: both spouses remain
  EXPECT_TRUE(Rows(kChildren).empty());

  // Kept before the removal, so that the record can afterwards be looked up by number without
  // relying on the reference.
  const int16_t number = marriage.number();
  DragFrom(kSpouses, 0);
  ReleaseOver(kPersons);
  EXPECT_TRUE(FamilyByNumber(db(), number)->IsPlaceholder());  // one spouse, no child: dissolved
  EXPECT_EQ(ville.marriageCount(), 0);
  EXPECT_EQ(liisa.marriageCount(), 0);
  EXPECT_TRUE(Rows(kSpouses).empty());
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
}

// ---- Ending a drag elsewhere

class ReleaseElsewhereTest : public FamilyEditTest, public ::testing::WithParamInterface<int> {};

// The parameter is a control id, with 0 standing for the dialog's own surface.
TEST_P(ReleaseElsewhereTest, EndsTheDragWithoutEffect) {
  Open(&pekka);
  DragFromPersonList("Erkki Aho");
  ASSERT_EQ(dialog->cursor().shape(), Qt::BitmapCursor);
  // Qt gives the release to the pressed list; it is handed on to what lies under the pointer.
  QWidget* source = MouseTarget(kPersons);
  QWidget* place = GetParam() == 0 ? static_cast<QWidget*>(dialog) : dialog->Item(GetParam());
  // On the dialog itself the point lies 3 pixels in from the right edge and 3 below the top, so
  // (397, 3) at a width of 400. A control is hit at its centre.
  const QPoint over = GetParam() == 0 ? QPoint(dialog->width() - 3, 3) : place->rect().center();
  // The event goes to the widget that was pressed, with the place converted to that widget's
  // coordinates, which may lie outside it. ReleaseOver differs in sending the release straight to
  // the target.
  QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFromGlobal(place->mapToGlobal(over)));
  Flush();
  EXPECT_FALSE(dialog->DragActive());
  EXPECT_EQ(dialog->cursor().shape(), Qt::ArrowCursor);

  ReleaseOver(kChildren);  // no drag any more: no drop
  // The pointer becomes null when the dialog is deleted, so this shows that a release over the
  // exit button did not close it.
  ASSERT_TRUE(dialog);
  // Pekka has no family, so a drop of Erkki on his children would have made a third.
  EXPECT_EQ(db().families.count(), 2);
  EXPECT_FALSE(db().dataChanged);
}

INSTANTIATE_TEST_SUITE_P(Places, ReleaseElsewhereTest,
                         ::testing::Values(0, kSearch, kInstruction, kExit, kMarriageData),
                         [](const auto& info) { return info.param == 0 ? std::string("dialog") : "control" + std::to_string(info.param); });

}  // namespace
}  // namespace talvikko::testing
