// The person data list, the person sheet and the worksheet: what each writes to the text file
// and where it stands on paper, for the cases that matter.

#include <algorithm>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "printouts/PrintoutStart.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko::test {
namespace {

const std::string kHyphens(43, '-');

class PersonLayoutTest : public PrintoutTest {
 protected:
  PersonLayoutTest() : family(db) {
    // Characters 10 pixels wide and lines of 24 (36 on worksheets): in the list V stands at
    // 301, P at 451 and D at 601, on the sheets V at 351.
    font = LogFont::Make(-20, 400, "ARIAL");
    context().lineHeight = PrintLineHeight(font);
  }

  void Printout(int16_t type, std::initializer_list<int> persons) {
    context().printoutType = type;
    context().includeMode = include_mode::kOnePerson;
    auto list = std::make_unique<PersonPrintList>(db);
    for (int number : persons) list->Add(static_cast<int16_t>(number));
    printouts.SetPrintList(std::move(list));
  }

  // The texts of a page standing at x, from top to bottom.
  static std::vector<std::string> At(const std::vector<DrawOp>& ops, int x) {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::DrawText && op.rect.left == x) texts.push_back(op.text);
    }
    return texts;
  }
  static int Count(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.kind == kind; }));
  }
  static Rect RectOf(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const DrawOp& op : ops) {
      if (op.text == text) return op.rect;
    }
    return {-1, -1, -1, -1};
  }
  static int TopOf(const std::vector<DrawOp>& ops, const std::string& text) { return RectOf(ops, text).top; }

  FamilyBuilder family;
  static constexpr int kSheetV = 351;
};

TEST_F(PersonLayoutTest, PersonListTextFileForEachCase) {
  const int anna = family.AddPerson("Anna", false);
  family.P(anna).Event(kBirth).place.Set("Turku");
  family.P(anna).Slot(kSlotOccupation).Set("Weaver");
  const int bert = family.AddPerson("Bert");
  family.P(bert).Event(kDeath).SetDate("1990");
  family.F(family.AddFamily(bert, anna, {})).SetDivorceDate("1985");
  family.AddFamily(bert, 0, {});  // no spouse: left out of the list
  Family& married = family.F(family.AddFamily(bert, family.AddPerson("Cecilia", false), {}));
  married.SetMarriageDate("1988");
  married.SetDivorceDate("1999");

  struct Case {
    const char* what;
    std::vector<int> flags;
    std::string file;
  };
  const Case cases[] = {
      {"all data flags off: the names, each after an empty line", {}, "\r\n\r\n\tAnna\r\n\r\n\tBert"},
      {"birth place without date: nothing at V",
       {kBirthFlag, kDeathFlag},
       "\r\n\r\n\tAnna\r\n\tBorn :\t\tTurku\r\n\r\n\tBert\r\n\tDeath :\t1990\t"},
      {"sex and occupation", {kSexFlag, kOccupationFlag}, "\r\n\r\n\tAnna\r\n\tSex :\tFemale\r\n\tOccupation :\tWeaver"
                                                          "\r\n\r\n\tBert\r\n\tSex :\tMale"},
      {"divorce on the spouse line without a marriage date, on the marriage line with one",
       {kMarriagesFlag},
       "\r\n\r\n\tAnna\r\n\tSpouse :\tBert\tDivorced :\t1985"
       "\r\n\r\n\tBert\r\n\tSpouse :\tAnna\tDivorced :\t1985\r\n\tSpouse :\tCecilia\r\n\tMarried :\t1988"
       "\tDivorced :\t1999"},
  };
  Printout(printout_type::kPersonList, {anna, bert});
  for (const Case& c : cases) {
    context().dataFlags = {};
    for (int flag : c.flags) context().dataFlags[static_cast<std::size_t>(flag)] = true;
    EXPECT_EQ(WriteFile(), c.file) << c.what;
  }
}

TEST_F(PersonLayoutTest, PersonListOnPaperPutsTheDivorceOnTheSpouseLineAtP) {
  const int anna = family.AddPerson("Anna", false);
  const int bert = family.AddPerson("Bert");
  family.F(family.AddFamily(bert, anna, {})).SetDivorceDate("1985");
  family.P(anna).Event(kBirth).place.Set("Turku");
  context().dataFlags[kBirthFlag] = context().dataFlags[kMarriagesFlag] = true;
  Printout(printout_type::kPersonList, {anna});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Placed(pages[0]), (std::vector<std::string>{"151,24 Anna", "201,48 Born :", "451,48 Turku",
                                                        "201,72 Spouse :", "301,72 Bert", "451,72 Divorced :",
                                                        "601,72 1985"}));
  EXPECT_EQ(pages[0][0].font.weight, 700);  // the name
  EXPECT_EQ(pages[0][2].font.weight, 400);  // the place
}

TEST_F(PersonLayoutTest, PersonSheetTextFileFramesTheNameAndPrintsAnAddressWithAnEmptyMiddleLine) {
  const int anna = family.AddPerson("Anna", false);
  family.P(anna).Event(kBirth).place.Set("Turku");
  family.P(anna).Slot(kSlotAddress).Set("Street 1\r\n\r\nTown\r\n");
  Printout(printout_type::kPersonSheets, {anna});
  EXPECT_EQ(WriteFile(), kHyphens + "\r\n\tAnna\r\n" + kHyphens +
                             "\r\n\r\n\tSex :\tFemale\r\n\r\n\tBorn :\t\tTurku\r\n\r\n\tAddress :\tStreet 1\r\n\t\r\n"
                             "\tTown\r\n");
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(At(pages[0], kSheetV), (std::vector<std::string>{"Female", "Street 1", "Town"}));
  EXPECT_EQ(TopOf(pages[0], "Town") - TopOf(pages[0], "Street 1"), 2 * 24);  // an empty line between
}

TEST_F(PersonLayoutTest, PersonSheetShowsParentsFamiliesAndChildrenAndAFamilyWithoutSpouse) {
  const int anna = family.AddPerson("Anna", false);
  family.AddFamily(family.AddPerson("Father"), 0, {anna});
  const int bert = family.AddPerson("Bert");
  Family& first = family.F(family.AddFamily(bert, anna, {family.AddPerson("Child")}));
  first.SetMarriageDate("1980");
  first.marriage().place.Set("Oulu");
  first.SetDivorceDate("1985");
  family.P(first.Child(1)).Event(kBirth).SetDate("1981");
  family.AddFamily(0, anna, {});
  Printout(printout_type::kPersonSheet, {anna});
  const std::string expected = kHyphens + "\r\n\tAnna\r\n" + kHyphens +
                               "\r\n\r\n\tSex :\tFemale\r\n\r\n"
                               "\r\n\tFather :\tFather\r\n\tMother :\r\n"
                               "\r\n\tMarried :\t1980\tOulu\r\n\tto :\tBert\r\n\tDivorced :\t1985\r\n"
                               "\r\n\tChildren :\t1981\tChild\r\n"
                               "\r\n\tMarried :\t\t\r\n\tto :\r\n";
  EXPECT_EQ(WriteFile(), expected);
}

TEST_F(PersonLayoutTest, PersonSheetWhoseNotesRunPastThePageGoesOnBelowANewFrame) {
  const int anna = family.AddPerson("Anna", false);
  std::string notes;
  for (int i = 1; i <= 60; ++i) notes += "note " + std::to_string(i) + "\r\n";
  family.P(anna).Slot(kSlotNotes).Set(notes);
  Printout(printout_type::kPersonSheets, {anna});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    ASSERT_EQ(page[0].kind, DrawOp::Kind::Rectangle);
    EXPECT_EQ(page[1].text, "Anna");
    EXPECT_EQ(page[1].font.height, -40);  // the large font
  }
  const std::vector<std::string> first = At(pages[0], kSheetV);
  const std::vector<std::string> second = At(pages[1], kSheetV);
  const std::size_t lastOnFirst = std::stoul(first.back().substr(5));
  EXPECT_EQ(second.front(), "note " + std::to_string(lastOnFirst + 1));
  EXPECT_EQ(second.back(), "note 60");
  EXPECT_EQ(first.size() - 1 + second.size(), 60u);  // "Female" stands at V too
}

TEST_F(PersonLayoutTest, WorksheetOfAPersonWithSixMarriagesGoesOnOntoASecondPageFilledWithBlanks) {
  const int man = family.AddPerson("Hans");
  for (int m = 1; m <= 6; ++m) family.AddFamily(man, family.AddPerson("Wife " + std::to_string(m), false), {});
  Printout(printout_type::kWorksheets, {man});
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  std::vector<std::string> spouses = At(pages[0], kSheetV);
  const std::vector<std::string> more = At(pages[1], kSheetV);
  spouses.insert(spouses.end(), more.begin(), more.end());
  std::erase_if(spouses, [](const std::string& s) { return s.rfind("Wife", 0) != 0; });
  EXPECT_EQ(spouses, (std::vector<std::string>{"Wife 1", "Wife 2", "Wife 3", "Wife 4", "Wife 5", "Wife 6"}));
  // The second page: a new frame, the rest of the families, "Notes :", and blanks (lines 36
  // pixels apart) down to the lowest line that fits the page.
  EXPECT_EQ(pages[1][1].text, "Hans");
  EXPECT_EQ(At(pages[1], 201).back(), "Notes :");
  int lowest = 0;
  for (const DrawOp& op : pages[1]) {
    if (op.kind == DrawOp::Kind::Line) lowest = std::max(lowest, op.rect.top);
  }
  EXPECT_GT(lowest, 1000 - 36 - 1);
  EXPECT_LE(lowest, 1000 - 1);
}

TEST_F(PersonLayoutTest, TenBlankWorksheetsAreTenIdenticalRuledPages) {
  SelectionChoice choice;
  choice.printoutType = printout_type::kBlankWorksheets;
  ASSERT_TRUE(StartSelectedPrintout(printouts, db, choice, 0, {}));
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 10u);
  for (const auto& page : pages) {
    ASSERT_EQ(page.size(), pages[0].size());
    for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i].ToString(), pages[0][i].ToString());
  }
  const std::vector<DrawOp>& page = pages[0];
  EXPECT_EQ(page[0].kind, DrawOp::Kind::Rectangle);
  EXPECT_EQ(page[1].text, " ");  // an empty title frame
  // Rules: 4 mm after "Sex :", two per event, one for each of the six further data, six for
  // the address, father and mother, then down to the bottom of the page.
  std::vector<std::string> rules;
  for (const DrawOp& op : page) {
    if (op.kind == DrawOp::Kind::Line) rules.push_back(op.ToString());
  }
  // A text stands at the foot of its line (36 pixels), on the rule drawn under it, and keeps
  // its own height (24); the next line's text starts below that rule.
  const Rect sex = RectOf(page, "Sex :");
  EXPECT_EQ(sex.bottom - sex.top, 24);
  EXPECT_EQ(rules[0], "Line 351," + std::to_string(sex.bottom - 1) + "-391," + std::to_string(sex.bottom - 1));
  EXPECT_EQ(RectOf(page, "Born :").top, sex.bottom + 12);
  EXPECT_EQ(rules[1].substr(0, 9), "Line 351,");  // the birth date: from V ...
  EXPECT_NE(rules[1].find("-461,"), std::string::npos);  // ... to P less 4 mm
  EXPECT_EQ(Count(page, DrawOp::Kind::Line), static_cast<int>(rules.size()));
  EXPECT_EQ(At(page, kSheetV), std::vector<std::string>{});
  const std::vector<std::string> labels = At(page, 201);
  EXPECT_EQ(labels.front(), "Sex :");
  EXPECT_EQ(labels.back(), "Notes :");
  const int lastRuleY = std::stoi(rules.back().substr(rules.back().rfind(',') + 1));
  EXPECT_GT(lastRuleY, 1000 - 36 - 1);
  // Sex 1, events 8, others 6, address 6, parents 2: 23 blanks, then the fill.
  const int notesLine = RectOf(page, "Notes :").bottom - 36;
  EXPECT_EQ(static_cast<int>(rules.size()), 23 + (1000 - notesLine) / 36);
}

}  // namespace
}  // namespace talvikko::test
