#pragma once
// What the person printouts share: their labels, read from the string table and the settings
// once per run; the four events and the six further data in the order the printouts show
// them, with the data flag that chooses each, and the data lines the flags choose; the lines
// of a multi-line text; and a person's spouse in a family.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Database.h"
#include "model/Person.h"
#include "printouts/ListPrintout.h"
#include "printouts/PrintContext.h"

namespace talvikko {

struct Settings;

struct EventData {
  int date;   // display items
  int place;
  int flag;   // the data flag that shows it in lists
};
inline constexpr std::array<EventData, 4> kEventData = {{
    {display_item::kBirthDate, display_item::kBirthPlace, kBirthFlag},
    {display_item::kChristeningDate, display_item::kChristeningPlace, kChristeningFlag},
    {display_item::kDeathDate, display_item::kDeathPlace, kDeathFlag},
    {display_item::kBurialDate, display_item::kBurialPlace, kBurialFlag},
}};

struct OtherData {
  int item;
  int flag;
};
// Maiden name, occupation, reference and the three free fields.
inline constexpr std::array<OtherData, 6> kOtherData = {{
    {display_item::kMaidenName, kMaidenNameFlag},
    {display_item::kOccupation, kOccupationFlag},
    {display_item::kReference, kReferenceFlag},
    {display_item::kFreeField1, kFreeField1Flag},
    {display_item::kFreeField2, kFreeField2Flag},
    {display_item::kFreeField3, kFreeField3Flag},
}};

struct PersonLabels {
  // The free-field labels come from the settings; without settings they are empty.
  explicit PersonLabels(const Settings* settings);

  // "Male" or "Female".
  const std::string& SexText(const Person& person) const { return person.IsMale() ? male : female; }

  std::string sex, male, female;
  std::array<std::string, 4> events;  // "Born :", "Christened :", "Death :", "Buried :"
  std::array<std::string, 6> others;  // in the order of kOtherData
  std::string spouse, married, divorced, address, notes, father, mother, adoptiveFather, adoptiveMother, to,
      children;
};

// One line of a person's data as the person data list and the descendant sheet show it: the
// label, the text at the value column and, for an event, the place at the place column.
// The texts are views of the labels and of the person's record.
struct DataLine {
  std::string_view label;
  std::string_view text;
  std::optional<std::string_view> place;
};

// The lines the data flags choose, in their order: the sex, each event with a date or a
// place, then each further datum that is present. The marriages are not among them.
std::vector<DataLine> ChosenDataLines(const Person& person, const PrintContext& context, const PersonLabels& labels);

// Writes the line at the label, value and place columns, the label in its style, the rest
// in the normal font.
void WriteDataLine(ListPrintout& printout, const DataLine& line, TextStyle labelStyle, int label, int value, int place);

// The lines of a multi-line text: split at each CR, a LF right after a CR belonging to the
// line break; a break at the very end makes no further line; empty lines inside are kept.
std::vector<std::string_view> TextLines(std::string_view text);

// The other partner of the family: the wife for a man, the husband otherwise; none when the
// family has no such partner.
const Person* SpouseIn(const Database& db, const Family& family, const Person& person);

// The persons and families the layouts read, by number; none for 0, a placeholder or a
// number beyond the collection.
inline const Person* PersonOf(const Database& db, int number) { return LivePersonByNumber(db, number); }
inline const Family* FamilyOf(const Database& db, int number) { return LiveFamilyByNumber(db, number); }

// The person of item `item` of the printout's list; none when the list holds no persons.
const Person* PrintedPerson(const ListPrintout& printout, int item);

}  // namespace talvikko
