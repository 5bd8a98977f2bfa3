// What the export writes the import reads back: every exported datum of every person and
// family, renumbered without the placeholders' gaps, with all links right and no unusable
// line.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GedcomFixtures.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "model/Links.h"
#include "tests/support/FamilyBuilder.h"

namespace talvikko {
namespace {

// Old number to new: the live records in their order.
template <class List>
std::map<int, int> Renumbering(const List& list) {
  std::map<int, int> numbers = {{0, 0}};
  for (const auto& record : list)
    if (!record->IsPlaceholder()) numbers.emplace(record->number(), static_cast<int>(numbers.size()));
  return numbers;
}

// Every datum the export exchanges came back exactly, the records renumbered without gaps.
void ExpectSameExchangedData(const Database& db, const ImportResult& r, const Settings& settings) {
  const auto persons = Renumbering(db.persons);
  const auto families = Renumbering(db.families);
  // Items not exchanged: the maiden name and free fields without a GEDCOM meaning.
  auto exchanged = [&](int item) {
    if (item == 10) return false;
    if (item >= 13 && item <= 15) return settings.freeFieldTags[static_cast<std::size_t>(item - 13)] != 0;
    return true;
  };
  for (const auto& original : db.persons) {
    if (original->IsPlaceholder()) continue;
    const int number = persons.at(original->number());
    const Person& p = r.persons.At(static_cast<std::size_t>(number - 1));
    EXPECT_EQ(p.number(), number);
    EXPECT_EQ(p.sex(), original->sex());
    for (int item = 1; item <= 26; ++item) {
      EXPECT_EQ(ItemText(p, item, false), exchanged(item) ? ItemText(*original, item, false) : "")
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
    EXPECT_EQ(f.marriage().quality(), original->marriage().quality());
    EXPECT_EQ(f.divorceDate(), original->divorceDate().size() >= 2 ? original->divorceDate() : "");
  }
}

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
  Family& AddFamily(Person& husband, Person& wife) { return builder.AddFamily(&husband, &wife); }
  static void SetEvent(Person& p, int event, std::string_view date, std::string_view place, std::string_view source,
                       std::string_view quality) {
    p.Event(event).SetDate(date);
    p.Event(event).place.Set(place);
    p.Event(event).source.Set(source);
    p.Event(event).SetQuality(quality);
  }

  Database db;
  test::FamilyBuilder builder{db};
  Settings settings;
};

TEST_F(RoundTrip, ImportReadsBackWhatTheExportWrote) {
  const std::string bytes = ExportGedcom(db, settings, "22 Dec 2026", "/tmp/berg.ged");
  const ImportResult r = test::Import(bytes, settings);
  EXPECT_EQ(r.unknownLines, std::vector<std::string>{});
  EXPECT_EQ(r.personCount, 5);
  EXPECT_EQ(r.familyCount, 3);
  ExpectSameExchangedData(db, r, settings);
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

// A text that begins with "@" would read as a pointer; the export doubles that "@" and the
// import reads it back as the text.
TEST(RoundTripAtSign, TextsThatBeginWithAnAtSignComeBack) {
  Database db;
  Person& p = test::AppendPerson(db, "Anna", false);
  p.Slot(kSlotNotes).Set("@home\r\n@second line");
  p.Slot(kSlotOccupation).Set("@a@ b");
  p.Slot(kSlotAddress).Set("@");
  p.Event(kBirth).place.Set("@@Turku");
  const Settings settings;
  const std::string bytes = ExportGedcom(db, settings, "1 Jan 2000", "/tmp/at.ged");
  EXPECT_NE(bytes.find("\r\n1 NOTE @@home\r\n2 CONT @second line\r\n"), std::string::npos);
  const ImportResult r = test::Import(bytes, settings);
  EXPECT_EQ(r.unknownLines, std::vector<std::string>{});
  ASSERT_EQ(r.persons.count(), 1);
  const Person& back = r.persons.At(0);
  EXPECT_EQ(back.Slot(kSlotNotes).text(), "@home\r\n@second line");
  EXPECT_EQ(back.Slot(kSlotOccupation).text(), "@a@ b");
  EXPECT_EQ(back.Slot(kSlotAddress).text(), "@");
  EXPECT_EQ(back.Event(kBirth).place.text(), "@@Turku");
}

// Texts of every shape that the export must split and the import put together again: words,
// runs of blanks of every length (so that blanks fall on every place a split could be), lines
// that begin or end with blanks, empty lines and accented letters; from a seed, of at least
// `size` characters, never ending in a line break (which the export leaves out).
std::string Text(unsigned seed, std::size_t size, bool lines) {
  static constexpr std::string_view kWords[] = {"Turku", "S\xF6" "derstr\xF6m", "caf\xE9", "a", "Ma\xF1" "ana", "\xC5gren",
                                                "x", "Dvor\xE1k", "\x80", "book,"};
  std::string text;
  while (text.size() < size) {
    seed = seed * 1103515245u + 12345u;
    const unsigned r = seed >> 16;
    if (r % 5 == 0) {
      text.append(1 + r / 5 % 7, ' ');
    } else if (lines && r % 11 == 1) {
      text.append(r % 3 == 0 ? "\r\n\r\n" : "\r\n");
    } else {
      text.append(kWords[r / 7 % std::size(kWords)]);
      if (r % 2 == 0) text.append(" ");
    }
  }
  return text.append("end");
}

// A generated database with every exchanged field filled, texts of thousands of characters
// among them: exported and imported, each field comes back byte for byte, and no line of the
// file is longer than 255 characters.
TEST(RoundTripGenerated, EveryFieldComesBackByteForByte) {
  Settings settings;
  settings.freeFieldTags = {1, 3, 7};  // CAUS, RELI, EDUC
  const std::string_view names[] = {"Aino", "Anna Berg", "Hans Peter Olof Jensen", "J\xF6rg M\xFCller",
                                    "Hans Jensen Jr.", "\xC9lise Nov\xE1k", "N.N."};
  Database db;
  for (unsigned n = 1; n <= 42; ++n) {
    Person& p = test::AppendPerson(db, names[n % std::size(names)], n % 2 == 1);
    for (int event = kBirth; event <= kBurial; ++event) {
      EventRecord& e = p.Event(event);
      e.SetDate(std::to_string(n) + "." + std::to_string(event) + ".19" + std::to_string(10 + n));
      e.place.Set(n % 5 == 0 ? Text(n * 7 + event, 300, false) : "Parish " + std::to_string(n));
      e.source.Set(Text(n * 13 + event, n % 3 == 0 ? 3000 : 40, true));
      e.SetQuality(std::to_string(n % 4));
      if (n % 7 == 0) e.source.Set("");  // a mark without its source
    }
    p.Slot(kSlotOccupation).Set(Text(n * 17, n % 4 == 0 ? 400 : 10, false));
    p.Slot(kSlotReference).Set("R-" + std::to_string(n));
    p.Slot(kSlotAddress).Set(Text(n * 19, 60, true));
    p.Slot(kSlotNotes).Set(n % 2 == 0 ? Text(n * 23, 5000, true) : " " + Text(n * 23, 200, true));
    p.Slot(kSlotFreeField1).Set(Text(n * 29, 20, false));
    p.Slot(kSlotFreeField2).Set(Text(n * 31, n % 6 == 0 ? 600 : 12, false));
    p.Slot(kSlotFreeField3).Set("Degree " + std::to_string(n));
  }
  test::FamilyBuilder builder(db);
  for (int f = 1; f <= 14; ++f) {
    std::vector<int> children;
    if (f > 1) children.push_back(28 + f);
    Family& family = builder.F(builder.AddFamily(2 * f - 1, 2 * f, children));
    family.SetMarriageDate("1." + std::to_string(f) + ".1930");
    family.SetMarriagePlace(f % 3 == 0 ? Text(f * 37, 280, false) : "Church " + std::to_string(f));
    family.marriage().source.Set(Text(f * 41, f % 2 == 0 ? 2500 : 30, true));
    family.SetDivorceDate(f % 4 == 0 ? "1950" : "");
    family.marriage().SetQuality(std::to_string(f % 4));
  }

  const std::string bytes = ExportGedcom(db, settings, "1 Jan 2000", "/tmp/generated.ged");
  for (const std::string& line : test::LinesOf(bytes)) EXPECT_LE(line.size(), 255u) << line;
  const ImportResult r = test::Import(bytes, settings);
  EXPECT_EQ(r.unknownLines, std::vector<std::string>{});
  EXPECT_EQ(r.cutLines, std::vector<CutLine>{});
  EXPECT_EQ(r.replacedCharacters, 0);
  ASSERT_EQ(r.personCount, 42);
  ASSERT_EQ(r.familyCount, 14);
  ExpectSameExchangedData(db, r, settings);
}

}  // namespace
}  // namespace talvikko
