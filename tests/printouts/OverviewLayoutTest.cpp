// The missing-data list, the person index and the descendant sheet: what each writes to the
// text file for the cases that matter, and where it stands on paper.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "PrintoutFixture.h"
#include "printouts/PrintoutStart.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko::test {
namespace {

// The legend as the text file has it: a line break before each of its eight lines.
const std::string kLegend =
    "\r\n\tBD = Birth Date\tAD = Address\r\n\tBP = Birth Place\tNO = Notes\r\n\tCD = Christening Date\tMN = Maiden Name"
    "\r\n\tCP = Christening Place\tOC = Occupation\r\n\tDD = Death Date\tRF = Reference"
    "\r\n\tDP = Death Place\tC1 = My choice 1\r\n\tBD = Burial Date\tC2 = My choice 2"
    "\r\n\tBP = Burial Place\tC3 = My choice 3";
const std::string kIndexHeadings = "\r\n\tNo.\tName\tFath.\tMoth.\tSpouse(s)\tChildren";
const std::string kWarning = "Warning : There was not enough space for all the children.";

class OverviewLayoutTest : public PrintoutTest {
 protected:
  OverviewLayoutTest() : family(db) {
    // Characters 10 pixels wide and lines of 24 on a page 1000 pixels (100 mm) square.
    font = LogFont::Make(-20, 400, "ARIAL");
    context().lineHeight = PrintLineHeight(font);
  }

  void Printout(int16_t type, const std::vector<int>& persons) {
    context().printoutType = type;
    auto list = std::make_unique<PersonPrintList>(db);
    for (int number : persons) list->Add(static_cast<int16_t>(number));
    printouts.SetPrintList(std::move(list));
  }

  // The descendant sheet of the person as the printout selection builds it.
  void DescendantSheet(int proband) {
    SelectionChoice choice;
    choice.dataFlags = context().dataFlags;
    choice.printoutType = printout_type::kDescendantSheet;
    choice.includeMode = include_mode::kDescendants;
    choice.picked = &family.P(proband);
    ASSERT_TRUE(StartSelectedPrintout(printouts, db, choice, 1, MakeDateRules(2024)));
  }

  // Characters 5 pixels wide and lines of 12, for the index's fifty columns.
  void UseSmallFont() {
    font = LogFont::Make(-10, 400, "ARIAL");
    context().lineHeight = PrintLineHeight(font);
  }

  void SetFlags(const std::vector<int>& flags) {
    context().dataFlags = {};
    for (int flag : flags) context().dataFlags[static_cast<std::size_t>(flag)] = true;
  }

  // A person with every datum of the missing-data list filled in.
  void FillEverything(int person) {
    Person& p = family.P(person);
    for (int e = kBirth; e <= kBurial; ++e) {
      p.Event(e).SetDate("1900");
      p.Event(e).place.Set("Turku");
    }
    for (int slot : {kSlotMaidenName, kSlotOccupation, kSlotReference, kSlotFreeField1, kSlotFreeField2,
                     kSlotFreeField3, kSlotAddress, kSlotNotes})
      p.Slot(slot).Set("x");
  }

  static std::vector<const DrawOp*> Texts(const std::vector<DrawOp>& ops) {
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::DrawText) texts.push_back(&op);
    }
    return texts;
  }
  static const DrawOp* Find(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const DrawOp* op : Texts(ops)) {
      if (op->text == text) return op;
    }
    return nullptr;
  }

  FamilyBuilder family;
};

TEST_F(OverviewLayoutTest, MissingDataTextFileGivesTheCodesOfWhatIsEmpty) {
  const int full = family.AddPerson("Full");
  FillEverything(full);
  const int empty = family.AddPerson("Empty");
  const int buried = family.AddPerson("Buried");
  FillEverything(buried);
  family.P(buried).Event(kBurial).SetDate("");
  family.P(buried).Slot(kSlotNotes).Set("");
  struct Case {
    const char* what;
    int person;
    std::string codes;
  };
  const Case cases[] = {
      {"nothing missing: an empty code line", full, ""},
      {"everything missing: sixteen codes in the order tested", empty,
       "\tBD\tBP\tCD\tCP\tDD\tDP\tBD\tBP\tAD\tNO\tMN\tOC\tRF\tC1\tC2\tC3"},
      {"the burial date has the birth date's code", buried, "\tBD\tNO"},
  };
  for (const Case& c : cases) {
    Printout(printout_type::kMissingData, {c.person});
    const std::string name = ItemText(family.P(c.person), display_item::kName, false);
    EXPECT_EQ(WriteFile(), kLegend + "\r\n\r\n\t" + name + "\r\n" + c.codes) << c.what;
  }
}

TEST_F(OverviewLayoutTest, MissingDataOnPaperHasTheLegendOnPageOneAndEachCodeInItsColumn) {
  // K0 = 151 for the name, K1 = 201, then 40 pixels ("ABCD") a column: K3 281, K7 441, K11 601.
  std::vector<int> persons;
  for (int i = 0; i < 20; ++i) {
    persons.push_back(family.AddPerson("Person " + std::to_string(i)));
    FillEverything(persons.back());
  }
  family.P(persons[0]).Event(kBurial).SetDate("");
  family.P(persons[0]).Slot(kSlotMaidenName).Set("");
  Printout(printout_type::kMissingData, persons);
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  const DrawOp* legend = Find(pages[0], "BD = Birth Date");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->rect.left, 281);
  EXPECT_EQ(legend->rect.top, 0);
  EXPECT_EQ(Find(pages[0], "AD = Address")->rect.left, 601);
  EXPECT_EQ(Find(pages[0], "BP = Burial Place")->rect.top, 7 * 24);
  EXPECT_EQ(Find(pages[1], "BD = Birth Date"), nullptr);
  // After the legend an empty line, the name in bold and the codes below it.
  const DrawOp* name = Find(pages[0], "Person 0");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->rect.left, 151);
  EXPECT_EQ(name->rect.top, 9 * 24);
  EXPECT_EQ(name->font.weight, 700);
  const DrawOp* burial = Find(pages[0], "BD");
  ASSERT_NE(burial, nullptr);
  EXPECT_EQ(burial->rect.left, 441);
  EXPECT_EQ(burial->rect.top, 10 * 24);
  EXPECT_EQ(burial->font.weight, 400);
  EXPECT_EQ(Find(pages[0], "MN")->rect.left, 601);
}

TEST_F(OverviewLayoutTest, PersonIndexTextFileForEachCase) {
  const int father = family.AddPerson("Father");
  const int mother = family.AddPerson("Mother", false);
  const int hans = family.AddPerson("Hans");
  family.AddFamily(father, mother, {hans});
  const int eva = family.AddPerson("Eva", false);
  family.AddFamily(0, eva, {});  // a parent family with only a mother
  const int single = family.AddPerson("Single");
  const int orphan = family.AddPerson("Orphan", false);
  family.AddFamily(0, family.AddPerson("Mum", false), {orphan});
  // Hans: three wives, children in the first and the third family, one family without a wife.
  const int w1 = family.AddPerson("W1", false), w2 = family.AddPerson("W2", false), w3 = family.AddPerson("W3", false);
  const int c1 = family.AddPerson("C1"), c2 = family.AddPerson("C2"), c3 = family.AddPerson("C3");
  const int c4 = family.AddPerson("C4");
  family.AddFamily(hans, w1, {c1, c2});
  family.AddFamily(hans, w2, {});
  family.AddFamily(hans, w3, {c3});
  family.AddFamily(hans, 0, {c4});
  auto n = [](int number) { return std::to_string(number); };
  struct Case {
    const char* what;
    int person;
    std::string line;
  };
  const Case cases[] = {
      {"parents, four families: spouses, their children one after another, two fill-ins", hans,
       n(hans) + "\tHans\t" + n(father) + "\t" + n(mother) + "\t" + n(w1) + "\t" + n(c1) + "\t" + n(c2) + "\t" +
           n(w2) + "\t" + n(w3) + "\t" + n(c3) + "\t" + n(c4) + "\t .\t ."},
      {"no parent family, no marriages: six fill-ins", single, n(single) + "\tSingle\t .\t .\t .\t .\t .\t ."},
      {"only a mother in the parent family", orphan,
       n(orphan) + "\tOrphan\t .\t" + n(orphan + 1) + "\t .\t .\t .\t .\t .\t ."},
      {"a family of her own without a husband: fill-ins after it", eva, n(eva) + "\tEva\t .\t .\t .\t .\t ."},
  };
  for (const Case& c : cases) {
    Printout(printout_type::kPersonIndex, {c.person});
    EXPECT_EQ(WriteFile(), kIndexHeadings + "\r\n\t" + c.line) << c.what;
  }
}

TEST_F(OverviewLayoutTest, PersonIndexOnPaperLeavesOutChildrenPastTheLineAndWarnsAfterTheLastPerson) {
  // U1 151, U2 176, U3 376, U4 401, U5 426 ... U11 576, a column every 25 pixels; the line
  // ends at 901, so U11 to U23 take 13 children.
  UseSmallFont();
  const int father = family.AddPerson("Father");
  std::vector<int> children;
  for (int c = 0; c < 14; ++c) children.push_back(family.AddPerson("Child"));
  family.AddFamily(father, 0, children);
  const int other = family.AddPerson("Other");
  Printout(printout_type::kPersonIndex, {father, other});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  const DrawOp* heading = Find(pages[0], "Children");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->rect.left, 576);
  EXPECT_EQ(heading->font.weight, 700);
  EXPECT_EQ(Find(pages[0], "Spouse(s)")->rect.left, 426);
  const DrawOp* last = Find(pages[0], std::to_string(children[12]));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->rect.left, 576 + 12 * 25);
  EXPECT_EQ(Find(pages[0], std::to_string(children[13])), nullptr);
  // The warning two lines below the last person, at U1 in bold.
  const DrawOp* warning = Find(pages[0], kWarning);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->rect.left, 151);
  EXPECT_EQ(warning->rect.top, Find(pages[0], "Other")->rect.top + 2 * 12);
  EXPECT_EQ(warning->font.weight, 700);
  // The text file has no right end: every child is there and no warning arises.
  const std::string file = WriteFile();
  EXPECT_NE(file.find("\t" + std::to_string(children[13])), std::string::npos);
  EXPECT_EQ(file.find(kWarning), std::string::npos);
}

TEST_F(OverviewLayoutTest, PersonIndexLeavesOutAChildNumberThatTheLineEndWouldCut) {
  // Characters 7 pixels wide: U11 746, a column every 35 pixels, so U15 stands at 886, 15
  // pixels before the line's end, where a number of three digits (21 pixels) would be cut.
  font = LogFont::Make(-14, 400, "ARIAL");
  context().lineHeight = PrintLineHeight(font);
  for (int i = 0; i < 100; ++i) family.AddPerson("Someone");
  const int father = family.AddPerson("Father");
  std::vector<int> children;
  for (int c = 0; c < 5; ++c) children.push_back(family.AddPerson("Child"));
  family.AddFamily(father, 0, children);
  Printout(printout_type::kPersonIndex, {father});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_NE(Find(pages[0], std::to_string(children[3])), nullptr);
  EXPECT_EQ(Find(pages[0], std::to_string(children[3]))->rect.left, 746 + 3 * 35);
  EXPECT_EQ(Find(pages[0], std::to_string(children[4])), nullptr);
  EXPECT_NE(Find(pages[0], kWarning), nullptr);
}

TEST_F(OverviewLayoutTest, PersonIndexWarningWithoutRoomOnTheLastPageGoesOnTheNextOne) {
  // Below the headings, 82 persons fill the page (lines of 12 down to 996 of 1000).
  UseSmallFont();
  std::vector<int> persons;
  for (int i = 0; i < 82; ++i) persons.push_back(family.AddPerson("Person"));
  std::vector<int> children;
  for (int c = 0; c < 14; ++c) children.push_back(family.AddPerson("Child"));
  family.AddFamily(persons[0], 0, children);
  Printout(printout_type::kPersonIndex, persons);
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Find(pages[0], kWarning), nullptr);
  ASSERT_NE(Find(pages[0], std::to_string(persons.back())), nullptr);
  const DrawOp* warning = Find(pages[1], kWarning);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->rect.top, 2 * 12);  // below the headings and one empty line
}

TEST_F(OverviewLayoutTest, PersonIndexHeadingsWiderThanTheirColumnsDoNotRunIntoTheNext) {
  // Bold letters a fifth wider than normal ones, 6 pixels to the 5 of the small font, as bold
  // letters are in most fonts: "Fath." (30) and "Moth." (30) are wider than their columns
  // of "1234 " (25).
  class WideBoldDC : public RecordingDC {
   public:
    using RecordingDC::RecordingDC;
    Size TextExtent(std::string_view text) override {
      Size size = RecordingDC::TextExtent(text);
      if (font().weight >= 700) size.cx += size.cx / 5;
      return size;
    }
  };
  UseSmallFont();
  const int father = family.AddPerson("Father");
  const int mother = family.AddPerson("Mother", false);
  const int child = family.AddPerson("Child");
  family.AddFamily(father, mother, {child});
  Printout(printout_type::kPersonIndex, {child});
  WideBoldDC page(kSmallPage);
  ListPrintout printout(context(), font);
  printout.BeginPrinting(page);
  printout.PrintPage(1, page);
  printout.EndPrinting();
  auto left = [&](const std::string& text) {
    const DrawOp* op = Find(page.ops(), text);
    return op ? op->rect.left : -1;
  };
  // The headings with room stay at their columns: U1, U2, U3 and U11.
  EXPECT_EQ(left("No."), 151);
  EXPECT_EQ(left("Name"), 176);
  EXPECT_EQ(left("Fath."), 376);
  EXPECT_EQ(left("Children"), 576);
  // "Fath." ends at 406, past U4 (401): "Moth." a blank after it; "Moth." ends at 441, past
  // U5 (426): "Spouse(s)" a blank after that.
  EXPECT_EQ(left("Moth."), 411);
  EXPECT_EQ(left("Spouse(s)"), 446);
  // The numbers keep their columns.
  EXPECT_EQ(left(std::to_string(father)), 376);
  EXPECT_EQ(left(std::to_string(mother)), 401);
}

TEST_F(OverviewLayoutTest, PersonIndexWithoutChildrenLeftOutHasNoWarning) {
  UseSmallFont();
  const int father = family.AddPerson("Father");
  family.AddFamily(father, 0, {family.AddPerson("Child")});
  Printout(printout_type::kPersonIndex, {father});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Find(pages[0], kWarning), nullptr);
}

TEST_F(OverviewLayoutTest, DescendantSheetTextFileMarksThreeGenerations) {
  const int anna = family.AddPerson("Anna", false);
  family.P(anna).Event(kBirth).SetDate("1900");
  family.P(anna).Event(kBirth).place.Set("Turku");
  const int bert = family.AddPerson("Bert");
  const int carl = family.AddPerson("Carl");
  family.P(carl).Slot(kSlotOccupation).Set("Smith");
  const int dora = family.AddPerson("Dora", false);
  const int erik = family.AddPerson("Erik");
  family.AddFamily(bert, anna, {carl, dora});
  family.AddFamily(carl, family.AddPerson("Frida", false), {erik});
  struct Case {
    const char* what;
    std::vector<int> flags;
    std::string file;
  };
  const Case cases[] = {
      {"all data flags off: the indented names", {},
       "\r\n\tAnna\r\n\t*\tCarl\r\n\t*\t*\tErik\r\n\t*\tDora"},
      {"birth, occupation and marriages: every further line marked with a dot per generation",
       {kBirthFlag, kOccupationFlag, kMarriagesFlag},
       "\r\n\tAnna\r\n\t.\tBorn :\t1900\tTurku\r\n\t.\tSpouse :\tBert"
       "\r\n\t*\tCarl\r\n\t.\t.\tOccupation :\tSmith\r\n\t.\t.\tSpouse :\tFrida"
       "\r\n\t*\t*\tErik\r\n\t*\tDora"},
  };
  for (const Case& c : cases) {
    SetFlags(c.flags);
    DescendantSheet(anna);
    EXPECT_EQ(WriteFile(), c.file) << c.what;
  }
}

TEST_F(OverviewLayoutTest, DescendantSheetOnPaperIndentsByGenerationInTheNormalFontButTheNames) {
  // T0 = 151 and a column every 20 pixels ("AB"); L = T(g) + 50, V = L + 100.
  const int anna = family.AddPerson("Anna", false);
  family.P(anna).Event(kBirth).SetDate("1900");
  const int carl = family.AddPerson("Carl");
  const int erik = family.AddPerson("Erik");
  family.AddFamily(0, anna, {carl});
  family.AddFamily(carl, 0, {erik});
  SetFlags({kBirthFlag});
  DescendantSheet(anna);
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> placed;
  for (const DrawOp* op : Texts(pages[0]))
    placed.push_back(std::to_string(op->rect.left) + "," + std::to_string(op->rect.top) + " " + op->text +
                     (op->font.weight == 700 ? " (bold)" : ""));
  EXPECT_EQ(placed, (std::vector<std::string>{"151,0 Anna (bold)", "151,24 .", "201,24 Born :", "301,24 1900",
                                              "151,48 *", "171,48 Carl (bold)", "151,72 *", "171,72 *",
                                              "191,72 Erik (bold)"}));
}

TEST_F(OverviewLayoutTest, DescendantSheetStopsIndentingAtTheTwentiethGeneration) {
  const int deep = family.AddPerson("Deep");
  family.P(deep).SetGeneration(25);
  Printout(printout_type::kDescendantSheet, {deep});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<const DrawOp*> texts = Texts(pages[0]);
  ASSERT_EQ(texts.size(), 21u);
  EXPECT_EQ(texts[19]->text, "*");
  EXPECT_EQ(texts[19]->rect.left, 151 + 19 * 20);
  EXPECT_EQ(texts[20]->text, "Deep");
  EXPECT_EQ(texts[20]->rect.left, 151 + 20 * 20);
}

}  // namespace
}  // namespace talvikko::test
