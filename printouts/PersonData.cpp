/*
 * Prepares person data for the layouts and writes it through ListPrintout. PersonLabels loads the
 * label texts first; ChosenDataLines pairs them with the person's items as string views, and
 * WriteDataLine puts one such line at the caller's columns. Because the lines copy no text, the
 * labels and the person must outlive them.
 */
#include "printouts/PersonData.h"

#include "model/Settings.h"
#include "printouts/ListPrintout.h"
#include "printouts/PrintList.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {

PersonLabels::PersonLabels(const Settings* settings)
    : sex(LoadText(text_id::kLabelSex)),
      male(LoadText(text_id::kMale)),
      female(LoadText(text_id::kFemale)),
      events{LoadText(text_id::kLabelBorn), LoadText(text_id::kLabelChristened), LoadText(text_id::kLabelDeath),
             LoadText(text_id::kLabelBuried)},
      others{LoadText(text_id::kLabelMaidenName), LoadText(text_id::kLabelOccupation),
             LoadText(text_id::kLabelReference)},
      spouse(LoadText(text_id::kLabelSpouse)),
      married(LoadText(text_id::kLabelMarried)),
      divorced(LoadText(text_id::kLabelDivorced)),
      address(LoadText(text_id::kLabelAddress)),
      notes(LoadText(text_id::kLabelNotes)),
      father(LoadText(text_id::kLabelFather)),
      mother(LoadText(text_id::kLabelMother)),
      adoptiveFather(LoadText(text_id::kLabelAdoptiveFather)),
      adoptiveMother(LoadText(text_id::kLabelAdoptiveMother)),
      to(LoadText(text_id::kLabelTo)),
      children(LoadText(text_id::kLabelChildren)) {
  if (settings) {
    // Fields 1 to 3 land in others[3] to others[5], behind the three loaded labels, so the indexes
    // match kOtherData.
    for (int field = 1; field <= 3; ++field) others[static_cast<std::size_t>(2 + field)] = settings->FreeFieldLabel(field);
  }
}

std::vector<DataLine> ChosenDataLines(const Person& person, const PrintContext& context, const PersonLabels& labels) {
  std::vector<DataLine> lines;
  lines.reserve(1 + kEventData.size() + kOtherData.size());  // one allocation for a person's lines
  // The sex has no test for empty data: its flag alone yields the line.
  if (context.DataFlag(kSexFlag)) lines.push_back({labels.sex, labels.SexText(person), std::nullopt});
  for (std::size_t e = 0; e < kEventData.size(); ++e) {
    const EventData& event = kEventData[e];
    if (!context.DataFlag(event.flag)) continue;
    const std::string_view date = ItemView(person, event.date);
    const std::string_view place = ItemView(person, event.place);
    // One of the two is enough. The place is set even when empty, unlike the nullopt of the other
    // lines, so WriteDataLine still makes its place call.
    if (!date.empty() || !place.empty()) lines.push_back({labels.events[e], date, place});
  }
  for (std::size_t o = 0; o < kOtherData.size(); ++o) {
    const OtherData& other = kOtherData[o];
    if (!context.DataFlag(other.flag)) continue;
    const std::string_view text = ItemView(person, other.item);
    if (!text.empty()) lines.push_back({labels.others[o], text, std::nullopt});
  }
  return lines;
}

void WriteDataLine(ListPrintout& printout, const DataLine& line, TextStyle labelStyle, int label, int value, int place) {
  printout.WriteText(label, line.label, labelStyle);
  printout.WriteText(value, line.text);
  if (line.place) printout.WriteText(place, *line.place);
}

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t cr = text.find('\r');
    // Without a CR, cr is npos and substr takes the whole rest. "a\r\n\r\nb" gives "a", "" and
    // "b"; "a\r\n" gives just "a". A LF with no CR before it stays in the line.
    lines.push_back(text.substr(0, cr));
    if (cr == std::string_view::npos) break;
    text.remove_prefix(cr + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
  return lines;
}

const Person* PrintedPerson(const ListPrintout& printout, int item) {
  // The cast gives null for a list of another kind, and for no list; the list layouts then count
  // the item as finished.
  const auto* persons = dynamic_cast<const PersonPrintList*>(printout.context().printList);
  return persons ? persons->PersonAt(item) : nullptr;
}

const Person* SpouseIn(const Database& db, const Family& family, const Person& person) {
  // Only the sex decides; whether the person belongs to the family is not checked.
  return PersonOf(db, person.IsMale() ? family.wife() : family.husband());
}

}  // namespace talvikko
