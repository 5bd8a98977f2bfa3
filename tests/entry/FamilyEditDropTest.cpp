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
  const char* name;
  const char* individual;
  int source;
  const char* dragged;  // for drags from the person list
  int target;
  bool marksChanged;    // drops that pass the rules of place set dataChanged even when they change nothing
};

void PrintTo(const RefusedDrop& c, std::ostream* os) { *os << c.name; }

class RefusedDropTest : public FamilyEditTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, ChangesNoRecord) {
  const RefusedDrop& c = GetParam();
  Open(&Named(c.individual));
  const std::vector<uint8_t> before = Snapshot();
  if (c.source == kPersonList)
    DragFromPersonList(c.dragged);
  else
    DragFrom(c.source);
  ASSERT_TRUE(app.state().dragActive);
  ReleaseOver(c.target);

  EXPECT_FALSE(app.state().dragActive);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(db().dataChanged, c.marksChanged);
  EXPECT_EQ(dialog->ItemText(kIndividualField), c.individual);
  EXPECT_TRUE(seam.Log().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, RefusedDropTest,
    ::testing::Values(RefusedDrop{"IndividualOntoPersonList", "Ville Virtanen", kIndividualField, "", kPersonList, false},
                      RefusedDrop{"IndividualOntoChildren", "Ville Virtanen", kIndividualField, "", kChildList, false},
                      RefusedDrop{"IndividualOntoSpouses", "Ville Virtanen", kIndividualField, "", kSpouseList, false},
                      RefusedDrop{"IndividualOntoFather", "Ville Virtanen", kIndividualField, "", kFatherField, false},
                      RefusedDrop{"SpouseOntoChildren", "Ville Virtanen", kSpouseList, "", kChildList, false},
                      RefusedDrop{"ChildOntoSpouses", "Ville Virtanen", kChildList, "", kSpouseList, false},
                      RefusedDrop{"FatherOntoMother", "Ville Virtanen", kFatherField, "", kMotherField, false},
                      RefusedDrop{"PersonListOntoItself", "Ville Virtanen", kPersonList, "Pekka Aho", kPersonList,
                                  false},
                      RefusedDrop{"WomanOntoFather", "Erkki Aho", kPersonList, "Kaisa Aho", kFatherField, true},
                      RefusedDrop{"ManOntoMother", "Erkki Aho", kPersonList, "Pekka Aho", kMotherField, true},
                      RefusedDrop{"AnotherManOntoTheFather", "Ville Virtanen", kPersonList, "Pekka Aho", kFatherField,
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyEditTest, WithoutAnIndividualOnlyTheIndividualFieldTakesDrops) {
  Open(nullptr);
  EXPECT_EQ(dialog->ItemText(kIndividualField), "????");
  const std::vector<uint8_t> before = Snapshot();
  for (int target : {kChildList, kSpouseList, kFatherField, kMotherField}) Move("Erkki Aho", target);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(db().dataChanged);

  Move("Ville Virtanen", kIndividualField);
  EXPECT_EQ(dialog->Individual(), &ville);
  EXPECT_EQ(dialog->ItemText(kIndividualField), "Ville Virtanen");
  EXPECT_EQ(dialog->ItemText(kFatherField), "Olli Virtanen");
  EXPECT_EQ(dialog->ItemText(kMotherField), "Aino Virtanen");
  EXPECT_EQ(Rows(kSpouseList), (std::vector<std::string>{"Liisa Virtanen"}));
  EXPECT_EQ(Rows(kChildList), (std::vector<std::string>{"Matti Virtanen"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));
  EXPECT_TRUE(db().dataChanged);
}

TEST_F(FamilyEditTest, APersonDroppedFromAnyPlaceOnTheIndividualFieldBecomesTheIndividualInNormalMode) {
  Open(&ville);
  SwitchParents();
  ASSERT_TRUE(dialog->adoptiveMode());
  DragFrom(kChildList, 0);
  ReleaseOver(kIndividualField);
  EXPECT_EQ(dialog->Individual(), &matti);
  EXPECT_FALSE(dialog->adoptiveMode());
  EXPECT_EQ(dialog->ItemText(kFatherCaption), "Father");
  EXPECT_EQ(dialog->ItemText(kFatherField), "Ville Virtanen");
  EXPECT_EQ(dialog->ItemText(kMotherField), "Liisa Virtanen");
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
}

// ---- Adding a child

struct NewFamilyCase {
  const char* individual;
  bool asHusband;
};

void PrintTo(const NewFamilyCase& c, std::ostream* os) { *os << c.individual; }

class ChildOfUnmarriedTest : public FamilyEditTest, public ::testing::WithParamInterface<NewFamilyCase> {};

TEST_P(ChildOfUnmarriedTest, MakesAFamilyOfTheIndividualAndTheChild) {
  Person& individual = Named(GetParam().individual);
  Open(&individual);
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
  Move("Erkki Aho", kChildList);

  ASSERT_EQ(db().families.count(), 3);
  const Family& family = *FamilyByNumber(db(), 3);
  EXPECT_EQ(family.husband(), GetParam().asHusband ? individual.number() : 0);
  EXPECT_EQ(family.wife(), GetParam().asHusband ? 0 : individual.number());
  EXPECT_EQ(Children(family), std::vector<int16_t>{erkki.number()});
  EXPECT_EQ(erkki.parentFamily(), 3);
  EXPECT_EQ(individual.marriageCount(), 1);
  EXPECT_TRUE(Rows(kSpouseList).empty());
  EXPECT_EQ(Rows(kChildList), (std::vector<std::string>{"Erkki Aho"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));
  EXPECT_TRUE(db().dataChanged);
  EXPECT_TRUE(dialog->Item(kSearchField)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Sexes, ChildOfUnmarriedTest,
                         ::testing::Values(NewFamilyCase{"Pekka Aho", true}, NewFamilyCase{"Kaisa Aho", false}));

struct LinkedChild {
  const char* individual;
  const char* child;
  bool tellsParents;
};

void PrintTo(const LinkedChild& c, std::ostream* os) { *os << c.child << " onto " << c.individual; }

class LinkedChildTest : public FamilyEditTest, public ::testing::WithParamInterface<LinkedChild> {};

TEST_P(LinkedChildTest, IsNotAddedAgain) {
  Open(&Named(GetParam().individual));
  const std::vector<uint8_t> before = Snapshot();
  if (GetParam().tellsParents) seam.ExpectMessage("The person already has parents");
  Move(GetParam().child, kChildList);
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

TEST_P(ChildOfTwoMarriagesTest, AsksForEachMarriageInTurn) {
  Person& hilkka = AddPerson("Hilkka Aho", false);
  Family& first = AddFamily(&pekka, &kaisa);
  Family& second = AddFamily(&pekka, &hilkka);
  Open(&pekka);
  const std::vector<const char*> wives = {"Kaisa Aho", "Hilkka Aho"};
  for (std::size_t i = 0; i < GetParam().buttons.size(); ++i) {
    seam.ExpectDialog("USE_MARRIAGE", [&, i](Dialog& d) {
      EXPECT_EQ(d.ItemText(101), "Pekka Aho");
      EXPECT_EQ(d.ItemText(102), wives[i]);
      d.Press(GetParam().buttons[i]);
    });
  }
  Move("Erkki Aho", kChildList);

  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(Children(first), GetParam().childOf == 1 ? std::vector<int16_t>{erkki.number()} : std::vector<int16_t>{});
  EXPECT_EQ(Children(second), GetParam().childOf == 2 ? std::vector<int16_t>{erkki.number()} : std::vector<int16_t>{});
  EXPECT_EQ(erkki.parentFamily(), GetParam().childOf == 0 ? 0 : (GetParam().childOf == 1 ? first : second).number());
}

constexpr int kYes = 106, kNo = 107;

INSTANTIATE_TEST_SUITE_P(Answers, ChildOfTwoMarriagesTest,
                         ::testing::Values(MarriageAnswers{"NoToBoth", {kNo, kNo}, 0},
                                           MarriageAnswers{"YesToTheSecond", {kNo, kYes}, 2},
                                           MarriageAnswers{"YesToTheFirst", {kYes}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Setting a parent

struct ParentCase {
  const char* name;
  bool fatherMarried;       // Pekka is married to Kaisa (family 3)
  std::optional<int> spouseRow;  // the row chosen in the spouse selection, when it is asked
  int parentFamily;          // the family the individual is then a child of
};

void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }

class SetParentTest : public FamilyEditTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SetParentTest, PutsTheIndividualIntoAFamilyOfTheFather) {
  const ParentCase& c = GetParam();
  if (c.fatherMarried) AddFamily(&pekka, &kaisa);
  Open(&erkki);
  if (c.spouseRow) {
    seam.ExpectDialog("SELECT_SPOUSE", [&](Dialog& d) {
      EXPECT_EQ(Lines(d, 101), (std::vector<std::string>{"None of the listed", "Kaisa Aho"}));
      d.ItemAs<ListBoxControl>(101)->SetSelection(*c.spouseRow);
      d.Press(102);
    });
  }
  Move("Pekka Aho", kFatherField);

  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(erkki.parentFamily(), c.parentFamily);
  const Family* family = FamilyByNumber(db(), c.parentFamily);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->husband(), pekka.number());
  EXPECT_EQ(Children(*family), std::vector<int16_t>{erkki.number()});
  EXPECT_EQ(dialog->ItemText(kFatherField), "Pekka Aho");
  EXPECT_EQ(dialog->ItemText(kMotherField), family->wife() ? "Kaisa Aho" : "????");
}

INSTANTIATE_TEST_SUITE_P(Fathers, SetParentTest,
                         ::testing::Values(ParentCase{"Unmarried", false, std::nullopt, 3},
                                           ParentCase{"NoneOfTheListed", true, 0, 4},
                                           ParentCase{"HisMarriage", true, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyEditTest, AMotherFillsTheEmptyPlaceOfTheParentFamily) {
  Family& family = AddFamily(&pekka, nullptr, {&erkki});
  Open(&erkki);
  Move("Kaisa Aho", kMotherField);
  EXPECT_EQ(family.wife(), kaisa.number());
  EXPECT_EQ(kaisa.Marriage(1), family.number());
  EXPECT_EQ(dialog->ItemText(kMotherField), "Kaisa Aho");
}

TEST_F(FamilyEditTest, InAdoptiveModeADroppedParentBecomesTheAdoptiveParentOnly) {
  Open(&ville);
  SwitchParents();
  Move("Pekka Aho", kFatherField);
  Move("Kaisa Aho", kMotherField);
  EXPECT_EQ(ville.adoptiveFatherNumber(), pekka.number());
  EXPECT_EQ(ville.adoptiveMotherNumber(), kaisa.number());
  EXPECT_EQ(ville.parentFamily(), parents.number());
  EXPECT_EQ(db().families.count(), 2);
  EXPECT_EQ(dialog->ItemText(kFatherField), "Pekka Aho");
  EXPECT_EQ(dialog->ItemText(kMotherField), "Kaisa Aho");
}

// ---- Spouses

TEST_F(FamilyEditTest, DroppingOnTheSpousesLinksThemOnce) {
  Open(&pekka);
  Move("Kaisa Aho", kSpouseList);
  ASSERT_EQ(db().families.count(), 3);
  EXPECT_EQ(FamilyByNumber(db(), 3)->husband(), pekka.number());
  EXPECT_EQ(FamilyByNumber(db(), 3)->wife(), kaisa.number());
  EXPECT_EQ(Rows(kSpouseList), (std::vector<std::string>{"Kaisa Aho"}));
  EXPECT_TRUE(dialog->IsItemEnabled(kMarriageData));

  seam.ExpectMessage("The persons are already married");
  Move("Kaisa Aho", kSpouseList);
  Move("Erkki Aho", kSpouseList);  // two men: refused without a word
  EXPECT_TRUE(seam.AllStepsTaken());
  EXPECT_EQ(db().families.count(), 3);
  EXPECT_EQ(Rows(kSpouseList), (std::vector<std::string>{"Kaisa Aho"}));
}

// Records the window each message box stands over.
class OwnerRecordingSeam : public ScriptedSeam {
 public:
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
  Family& family = AddFamily(&pekka, nullptr, {&erkki});
  Open(&pekka);
  questions.ExpectDialog("USE_MARRIAGE", [&](Dialog& d) {
    EXPECT_EQ(d.parentWidget(), dialog.data());
    d.Press(106);
  });
  Move("Kaisa Aho", kSpouseList);
  questions.ExpectMessage("The persons are already married");
  Move("Kaisa Aho", kSpouseList);

  EXPECT_TRUE(questions.AllStepsTaken());
  EXPECT_EQ(questions.owners, std::vector<QWidget*>{dialog.data()});
  EXPECT_EQ(family.wife(), kaisa.number());
}

// ---- Removing links

TEST_F(FamilyEditTest, TheFatherDraggedBackLeavesTheIndividualWithoutParents) {
  Open(&ville);
  DragFrom(kFatherField);
  ReleaseOver(kPersonList);
  EXPECT_EQ(ville.parentFamily(), 0);
  EXPECT_TRUE(Children(parents).empty());
  EXPECT_EQ(parents.husband(), olli.number());  // kept: both spouses remain
  EXPECT_EQ(parents.wife(), aino.number());
  EXPECT_EQ(dialog->ItemText(kFatherField), "????");
  EXPECT_EQ(dialog->ItemText(kMotherField), "????");
  EXPECT_EQ(Rows(kSpouseList), (std::vector<std::string>{"Liisa Virtanen"}));
}

TEST_F(FamilyEditTest, TheAdoptiveFatherDraggedBackIsOnlyCleared) {
  SetPersonField(ville, 70, pekka.number());
  Open(&ville);
  SwitchParents();
  ASSERT_EQ(dialog->ItemText(kFatherField), "Pekka Aho");
  DragFrom(kFatherField);
  ReleaseOver(kPersonList);
  EXPECT_EQ(ville.adoptiveFatherNumber(), 0);
  EXPECT_EQ(ville.parentFamily(), parents.number());
  EXPECT_EQ(Children(parents), std::vector<int16_t>{ville.number()});
  EXPECT_EQ(dialog->ItemText(kFatherField), "????");
}

TEST_F(FamilyEditTest, ASpouseOrChildDraggedBackLeavesTheIndividualsFamily) {
  Open(&ville);
  DragFrom(kChildList, 0);
  ReleaseOver(kPersonList);
  EXPECT_EQ(matti.parentFamily(), 0);
  EXPECT_TRUE(Children(marriage).empty());  // kept: both spouses remain
  EXPECT_TRUE(Rows(kChildList).empty());

  const int16_t number = marriage.number();
  DragFrom(kSpouseList, 0);
  ReleaseOver(kPersonList);
  EXPECT_TRUE(FamilyByNumber(db(), number)->IsPlaceholder());  // one spouse, no child: dissolved
  EXPECT_EQ(ville.marriageCount(), 0);
  EXPECT_EQ(liisa.marriageCount(), 0);
  EXPECT_TRUE(Rows(kSpouseList).empty());
  EXPECT_FALSE(dialog->IsItemEnabled(kMarriageData));
}

// ---- Ending a drag elsewhere

class ReleaseElsewhereTest : public FamilyEditTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReleaseElsewhereTest, EndsTheDragWithoutEffect) {
  Open(&pekka);
  DragFromPersonList("Erkki Aho");
  ASSERT_EQ(dialog->cursor().shape(), Qt::BitmapCursor);
  // Qt gives the release to the pressed list; it is handed on to what lies under the pointer.
  QWidget* source = MouseTarget(kPersonList);
  QWidget* place = GetParam() == 0 ? static_cast<QWidget*>(dialog) : dialog->Item(GetParam());
  const QPoint over = GetParam() == 0 ? QPoint(dialog->width() - 3, 3) : place->rect().center();
  QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFromGlobal(place->mapToGlobal(over)));
  Flush();
  EXPECT_FALSE(app.state().dragActive);
  EXPECT_EQ(dialog->cursor().shape(), Qt::ArrowCursor);

  ReleaseOver(kChildList);  // no drag any more: no drop
  ASSERT_TRUE(dialog);
  EXPECT_EQ(db().families.count(), 2);
  EXPECT_FALSE(db().dataChanged);
}

INSTANTIATE_TEST_SUITE_P(Places, ReleaseElsewhereTest,
                         ::testing::Values(0, kSearchField, kInstruction, kExit, kMarriageData),
                         [](const auto& info) { return info.param == 0 ? std::string("dialog") : "control" + std::to_string(info.param); });

}  // namespace
}  // namespace talvikko::testing
