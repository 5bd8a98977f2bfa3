// talvik_sample: makes a working folder with a sample family database (the Brontë family
// over three generations) and a profile file that opens it at start-up.
// Usage: talvik_sample <folder>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/DatabaseFile.h"
#include "model/FileBytes.h"
#include "model/Links.h"
#include "model/Profile.h"

namespace talvikko {
namespace {

// Nobody to ask while the sample is made: no family with a missing partner is reused.
class NoUser : public UserPrompts {
 public:
  void Beep() override {}
  // Messages go to the error stream by number, so a complaint from the model code is still seen on
  // the console.
  void ShowMessage(int k, bool) override { std::cerr << "message " << k << "\n"; }
  bool UseMarriage(const Family&) override { return false; }
  // An empty result means that no file was chosen. The tool needs no dialog, since it builds its
  // paths from the folder argument.
  std::optional<std::string> ChooseFileToOpen(std::string_view) override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(std::string_view, std::string_view) override { return std::nullopt; }
  SaveAnswer AskSaveChanges() override { return SaveAnswer::kNo; }
};

// One row of the table below, all as text, with an empty string for what is unknown. Run refers to
// persons by row position, so a row inserted or moved shifts the numbers used there.
struct Sample {
  const char* name;
  char sex;
  const char* born;
  const char* birthPlace;
  const char* died;
  const char* deathPlace;
  const char* occupation;
};

// Dates in the format "22 Mar 1955"; names in Windows ANSI (0xEB is e with diaeresis).
const Sample kPersons[] = {
    {"Hugh Brunty", 'M', "Abt 1755", "County Down", "1808", "", "Farmer"},
    {"Eleanor McClory", 'F', "Abt 1757", "County Down", "", "", ""},
    {"Thomas Branwell", 'M', "1746", "Penzance, Cornwall", "5 Apr 1808", "Penzance, Cornwall", "Merchant"},
    {"Anne Carne", 'F', "1744", "Penzance, Cornwall", "1809", "Penzance, Cornwall", ""},
    {"Patrick Bront\xEB", 'M', "17 Mar 1777", "Emdale, County Down", "7 Jun 1861", "Haworth, Yorkshire", "Clergyman"},
    {"Maria Branwell", 'F', "15 Apr 1783", "Penzance, Cornwall", "15 Sep 1821", "Haworth, Yorkshire", ""},
    {"Maria Bront\xEB", 'F', "23 Apr 1814", "Hartshead, Yorkshire", "6 May 1825", "Haworth, Yorkshire", ""},
    {"Elizabeth Bront\xEB", 'F', "8 Feb 1815", "Hartshead, Yorkshire", "15 Jun 1825", "Haworth, Yorkshire", ""},
    {"Charlotte Bront\xEB", 'F', "21 Apr 1816", "Thornton, Yorkshire", "31 Mar 1855", "Haworth, Yorkshire", "Novelist"},
    {"Patrick Branwell Bront\xEB", 'M', "26 Jun 1817", "Thornton, Yorkshire", "24 Sep 1848", "Haworth, Yorkshire",
     "Painter"},
    {"Emily Jane Bront\xEB", 'F', "30 Jul 1818", "Thornton, Yorkshire", "19 Dec 1848", "Haworth, Yorkshire", "Novelist"},
    {"Anne Bront\xEB", 'F', "17 Jan 1820", "Thornton, Yorkshire", "28 May 1849", "Scarborough, Yorkshire", "Novelist"},
    {"Arthur Bell Nicholls", 'M', "6 Jan 1819", "Killead, County Antrim", "2 Dec 1906", "Banagher, Offaly", "Clergyman"},
};

// Fills a newly appended person through the text field interface. Event fields are addressed as a
// base number plus the event, and the sex letter is turned into a string of one character.
Person& Add(Database& db, const Sample& s) {
  Person& p = *db.persons.AppendNew();
  SetPersonField(p, field::kSlot + kSlotName, s.name);
  SetPersonField(p, field::kSex, std::string(1, s.sex));
  SetPersonField(p, field::kEventDate + kBirth, s.born);
  SetPersonField(p, field::kEventPlace + kBirth, s.birthPlace);
  SetPersonField(p, field::kEventDate + kDeath, s.died);
  SetPersonField(p, field::kEventPlace + kDeath, s.deathPlace);
  SetPersonField(p, field::kSlot + kSlotOccupation, s.occupation);
  return p;
}

Family& Marry(Database& db, Person& husband, Person& wife, const char* date, const char* place, UserPrompts& u) {
  LinkSpouses(db, husband, wife, u);
  // The new family is fetched as the husband's last marriage. Marriages are counted from 1, so the
  // count itself is the number of the last: after a first wedding this reads Marriage(1).
  Family& f = *FamilyByNumber(db, husband.Marriage(husband.marriageCount()));
  SetFamilyField(f, familyfield::kMarriageDate, date);
  SetFamilyField(f, familyfield::kMarriagePlace, place);
  return f;
}

int Run(const std::filesystem::path& folder) {
  NoUser user;
  Database db;
  std::vector<Person*> p;
  // Keeps the address of each person while more are appended, so this relies on the database
  // leaving existing persons where they are.
  for (const Sample& s : kPersons) p.push_back(&Add(db, s));
  Family& brunty = Marry(db, *p[0], *p[1], "", "County Down", user);
  Family& branwell = Marry(db, *p[2], *p[3], "1768", "Penzance, Cornwall", user);
  // The parents of rows 4 and 5 are linked first, and then those two marry each other, which joins
  // the two older families in the third.
  AddChild(*p[4], brunty);
  AddChild(*p[5], branwell);
  Family& bronte = Marry(db, *p[4], *p[5], "29 Dec 1812", "Guiseley, Yorkshire", user);
  // Rows 6 to 11 are the six children, already in order of birth from 1814 to 1820, and they are
  // added in that order.
  for (int child = 6; child <= 11; ++child) AddChild(*p[static_cast<std::size_t>(child)], bronte);
  // The husband goes first, although his row comes last in the table. The family returned is not
  // needed, as no child is added to it.
  Marry(db, *p[12], *p[8], "29 Jun 1854", "Haworth, Yorkshire", user);

  // Text of several lines is stored in one field, with a carriage return and line feed between the
  // lines.
  SetPersonField(*p[4], 26, "The Parsonage\r\nChurch Street\r\nHaworth, Yorkshire");
  SetPersonField(*p[8], 27, "Wrote Jane Eyre (1847) as Currer Bell.\r\nDied in pregnancy, nine months after her wedding.");
  SetPersonField(*p[8], 61, "Baptism register of Thornton");
  SetPersonField(*p[8], 35, "2");
  SetPersonField(*p[10], 27, "Wrote Wuthering Heights (1847) as Ellis Bell.");
  SetPersonField(*p[11], 27, "Wrote Agnes Grey and The Tenant of Wildfell Hall as Acton Bell.");

  // Makes missing parent folders too, and accepts a folder that is already there.
  std::filesystem::create_directories(folder);
  const auto database = folder / "family.gen";
  // If the database cannot be written, the run ends with 1 before the profile is made, so no new
  // profile names a file that was not saved.
  if (!ReplaceFileBytes(database, DatabaseFileBytes(db.persons, db.families))) {
    std::cerr << "cannot write " << database << "\n";
    return 1;
  }
  Settings settings;
  settings.autoOpen = true;
  // Must be the same name as the database file written above.
  settings.SetAutoOpenFile("family.gen");
  // Format 1 is the one that fits dates with a month name, as the table has them.
  settings.dateFormat = 1;
  SaveProfile(settings, folder / kProfileFileName);
  return 0;
}

}  // namespace
}  // namespace talvikko

int main(int argc, char** argv) {
  // The program name counts as an argument, so 2 means exactly one folder. Wrong usage returns 2,
  // which a caller can tell from the 1 of a failed write.
  if (argc != 2) {
    std::cerr << "usage: talvik_sample <folder>\n";
    return 2;
  }
  return talvikko::Run(argv[1]);
}
