// What the export writes the import reads back: every exported datum of every person and
// family, renumbered without the placeholders' gaps, with all links right and no unusable
// line.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GedcomFixtures.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "model/Links.h"

namespace talvikko {
namespace {

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.freeFieldTags = {1, 3, 0};  // CAUS, RELI, not used

    Person& anna = AddPerson("Anna Maria Berg", false);
    anna.Slot(kSlotMaidenName).Set("Lind");
    anna.Slot(kSlotOccupation).Set("Teacher");
    anna.Slot(kSlotReference).Set("R-1");
    anna.Slot(kSlotAddress).Set("Street 1\r\n00100 Town");
    anna.Slot(kSlotNotes).Set("First\r\n\r\nThird line");
    anna.Slot(kSlotFreeField1).Set("fever");
    anna.Slot(kSlotFreeField2).Set("Lutheran");
    anna.Slot(kSlotFreeField3).Set("kept at home");
    SetEvent(anna, kBirth, "1.2.1900", "Turku", "Parish book\r\np. 12", "3");
    SetEvent(anna, kChristening, "5.2.1900", "", "", "0");
    SetEvent(anna, kDeath, "3.4.1980", "Oulu", "Death record", "2");
    SetEvent(anna, kBurial, "", "Oulu cemetery", "Stone", "1");
    db.persons.Append(std::make_unique<Person>(0));  // a deleted person
    Person& erik = AddPerson("Erik Berg", true);
    SetEvent(erik, kBirth, "1898", "", "", "0");
    erik.SetAdoptiveFatherNumber(1);  // not exchanged
    Person& liisa = AddPerson("Liisa", false);
    Person& matti = AddPerson("Matti", true);
    SetEvent(matti, kDeath, "", "Vaasa", "", "0");
    Person& eva = AddPerson("Eva Koski", false);
    eva.Slot(kSlotReference).Set("R-6");

    db.families.Append(std::make_unique<Family>(0));  // a dissolved family
    Family& first = AddFamily(erik, anna);
    AddChild(liisa, first);
    AddChild(matti, first);
    first.SetMarriageDate("12.6.1920");
    first.SetMarriagePlace("Porvoo");
    first.marriage().source.Set("Church book\r\nvol. 2");
    first.SetDivorceDate("1950");
    Family& second = AddFamily(erik, eva);
    second.SetMarriagePlace("Kemi");
    Family& third = AddFamily(matti, eva);
    third.SetDivorceDate("x");  // one character: not exchanged
  }

  Person& AddPerson(std::string_view name, bool male) { return test::AppendPerson(db, name, male); }
  Family& AddFamily(Person& husband, Person& wife) {
    Family& f = test::AppendFamily(db);
    f.SetHusbandNumber(husband.number());
    f.SetWifeNumber(wife.number());
    AddMarriage(husband, f.number());
    AddMarriage(wife, f.number());
    return f;
  }
  static void SetEvent(Person& p, int event, std::string_view date, std::string_view place, std::string_view source,
                       std::string_view quality) {
    p.Event(event).SetDate(date);
    p.Event(event).place.Set(place);
    p.Event(event).source.Set(source);
    p.Event(event).SetQuality(quality);
  }

  // Old number to new: the live records in their order.
  template <class List>
  static std::map<int, int> Renumbering(const List& list) {
    std::map<int, int> numbers = {{0, 0}};
    for (const auto& record : list)
      if (!record->IsPlaceholder()) numbers.emplace(record->number(), static_cast<int>(numbers.size()));
    return numbers;
  }

  Database db;
  Settings settings;
};

TEST_F(RoundTrip, ImportReadsBackWhatTheExportWrote) {
  const std::string bytes = ExportGedcom(db, settings, "22 Dec 2026", "/tmp/berg.ged");
  const ImportResult r = test::Import(bytes, settings);
  EXPECT_EQ(r.unknownLines, std::vector<std::string>{});
  EXPECT_EQ(r.personCount, 5);
  EXPECT_EQ(r.familyCount, 3);
  const auto persons = Renumbering(db.persons);
  const auto families = Renumbering(db.families);

  for (const auto& original : db.persons) {
    if (original->IsPlaceholder()) continue;
    const int number = persons.at(original->number());
    const Person& p = r.persons.At(static_cast<std::size_t>(number - 1));
    EXPECT_EQ(p.number(), number);
    EXPECT_EQ(p.sex(), original->sex());
    for (int item = 1; item <= 26; ++item) {
      const bool exchanged = item != 10 && item != 15;  // maiden name, untagged free field
      EXPECT_EQ(ItemText(p, item, false), exchanged ? ItemText(*original, item, false) : "")
          << original->Name() << ", item " << item;
    }
    EXPECT_EQ(p.parentFamily(), families.at(original->parentFamily())) << original->Name();
    ASSERT_EQ(p.marriageCount(), original->marriageCount()) << original->Name();
    for (int i = 1; i <= p.marriageCount(); ++i) EXPECT_EQ(p.Marriage(i), families.at(original->Marriage(i)));
    EXPECT_EQ(p.adoptiveFatherNumber(), 0);
  }
  for (const auto& original : db.families) {
    if (original->IsPlaceholder()) continue;
    const int number = families.at(original->number());
    const Family& f = r.families.At(static_cast<std::size_t>(number - 1));
    EXPECT_EQ(f.number(), number);
    EXPECT_EQ(f.husband(), persons.at(original->husband()));
    EXPECT_EQ(f.wife(), persons.at(original->wife()));
    ASSERT_EQ(f.childCount(), original->childCount());
    for (int i = 1; i <= f.childCount(); ++i) EXPECT_EQ(f.Child(i), persons.at(original->Child(i)));
    EXPECT_EQ(f.marriage().date(), original->marriage().date());
    EXPECT_EQ(f.marriage().place.text(), original->marriage().place.text());
    EXPECT_EQ(f.marriage().source.text(), original->marriage().source.text());
    EXPECT_EQ(f.marriage().quality(), "0");
    EXPECT_EQ(f.divorceDate(), original->divorceDate().size() >= 2 ? original->divorceDate() : "");
  }
}

// Exporting the imported database gives the same file again, now without gaps.
TEST_F(RoundTrip, ReexportIsStable) {
  Database imported;
  ASSERT_TRUE(AdoptImport(imported, test::Import(ExportGedcom(db, settings, "d", "f"), settings), "f.ged"));
  const std::string once = ExportGedcom(imported, settings, "d", "f");
  Database again;
  ASSERT_TRUE(AdoptImport(again, test::Import(once, settings), "f.ged"));
  EXPECT_EQ(ExportGedcom(again, settings, "d", "f"), once);
  EXPECT_NE(once.find("0 @I5@ INDI"), std::string::npos);
  EXPECT_EQ(once.find("0 @I6@ INDI"), std::string::npos);
}

}  // namespace
}  // namespace talvikko
