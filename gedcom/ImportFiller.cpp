/*
 * Writes the lines of a GEDCOM file into the persons and families of an import result. Take finds
 * the frame a line stands in and its grammar row, Apply passes the line to the record, person or
 * family handler, and the frame opened by it decides how the lines beneath are read. A record line
 * has to come first, since it sets the person or family that those lines fill. A text is converted
 * to ANSI and then cut to its field before the setter gets it. When a handler answers false, Take
 * lists the line as unknown.
 */
#include "gedcom/ImportFiller.h"

#include <algorithm>
#include <utility>

#include "model/EventRecord.h"
#include "model/TextSlot.h"

namespace talvikko {
namespace {

// The cast matters where char is signed: there the byte 0xE4 is -28 and would pass as less than
// 0x80.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The name with "/" and "_" made blanks, the blanks at its ends gone and each run of blanks
// one, so "John /Smith/" is "John Smith" and a name the export wrote comes back as it was.
std::string NormalisedName(std::string_view value) {
  std::string name;
  name.reserve(value.size());
  for (char c : value) {
    if (c == '/' || c == '_') c = ' ';
    // A blank is added only after another character, so none can lead and at most one is left at
    // the end for the single pop_back below. A value of blanks and slashes alone gives an empty
    // name.
    if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
  }
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// How many of the line's continuations go on with the text of a row.
std::size_t FoldedContinuations(const GrammarRow& row, const LogicalLine& line) {
  switch (row.continued) {
    case Continued::kNo: return 0;
    case Continued::kYes: return line.continuations.size();
    case Continued::kConcOnly: break;
  }
  // Counting stops at the first line that is not CONC: for CONC, CONT, CONC the result is 1, and
  // Take treats the last two as lines of their own.
  std::size_t n = 0;
  while (n < line.continuations.size() && line.continuations[n].tagCode == tag::kConc) ++n;
  return n;
}

constexpr std::size_t kDateLength = EventRecord::kDateSize - 1;
constexpr std::size_t kQualityLength = EventRecord::kQualitySize - 1;

// Events count from 1, so the date codes run from kEventDate + 1 to kEventDate + kEvents, and
// kEventDate itself is not one of them. The quality codes lie the same way.
std::size_t PersonFieldLength(int code) {
  if (code > field::kEventDate && code <= field::kEventDate + Person::kEvents) return kDateLength;
  if (code > field::kEventQuality && code <= field::kEventQuality + Person::kEvents) return kQualityLength;
  return TextSlot::kMaxCharacters;
}

std::size_t FamilyFieldLength(int code) {
  switch (code) {
    case familyfield::kMarriageDate:
    case familyfield::kDivorceDate: return kDateLength;
    case familyfield::kMarriageQuality: return kQualityLength;
    default: return TextSlot::kMaxCharacters;
  }
}

// Callers rely on getting a new string: `first` is often a view of the very field the result is
// then written to.
std::string Joined(std::string_view first, std::string_view between, std::string_view second) {
  std::string joined;
  joined.reserve(first.size() + between.size() + second.size());
  return joined.append(first).append(between).append(second);
}

}  // namespace

// The bottom frame has level -1, so a record at level 0 is exactly one level beneath it and does
// not close it. Entry k - 1 of the read flags belongs to record k of the index. Result, index,
// settings and callbacks are held by reference and must outlive the filler.
ImportFiller::ImportFiller(ImportResult& result, const RecordIndex& index, const Settings& settings,
                           DeclaredCharacterSet characterSet, const ImportCallbacks& callbacks)
    : result_(result),
      index_(index),
      settings_(settings),
      characterSet_(characterSet),
      callbacks_(callbacks),
      frames_{{Frame::kFile, -1}},
      personRead_(static_cast<std::size_t>(index.persons.count())),
      familyRead_(static_cast<std::size_t>(index.families.count())),
      noteRead_(static_cast<std::size_t>(index.notes.count())),
      sourceRead_(static_cast<std::size_t>(index.sources.count())) {
  result_.lineCharacterSet = characterSet_.set();
}

// With frames open at levels -1, 0, 1 and 2, a line at level 1 closes the last two and stands in
// the record at level 0, while a line at level 3 closes none.
void ImportFiller::Take(const LogicalLine& line) {
  const GedcomLine& l = line.line;
  if (l.level == kNoLevel) {
    Unknown(line);
    return;
  }
  while (frames_.back().level >= l.level) frames_.pop_back();
  OpenFrame& parent = frames_.back();
  // A level 2 line directly beneath a level 0 record ends up here. Its skip frame makes deeper
  // lines unknown too, until the next level 1 line closes it and is read in the record as usual.
  if (l.level > parent.level + 1) {
    Unknown(line);
    frames_.push_back({Frame::kSkip, l.level});
    return;
  }
  if (TakesEveryLine(parent.kind)) {
    frames_.push_back({parent.kind, l.level});
    return;
  }
  const GrammarRow* row = FindRow(parent.kind, l.tagCode);
  const std::size_t folded = row ? FoldedContinuations(*row, line) : 0;
  // The event number is handed down so that a citation beneath a birth still knows its page and
  // quality belong to event 1.
  OpenFrame opened{row ? row->opens : Frame::kSkip, l.level, parent.event};
  if (!row || !Apply(*row, line, folded, parent, opened)) {
    Unknown(line);
    frames_.push_back({FrameBeneathUnknown(parent.kind), l.level});
    return;
  }
  // Pushed only after Apply, because push_back may move the frames and `parent` refers to one of
  // them.
  frames_.push_back(opened);
  // Continuations the field does not take stand as lines of their own beneath it.
  for (std::size_t i = folded; i < line.continuations.size(); ++i) Take({line.continuations[i], {}});
}

bool ImportFiller::Apply(const GrammarRow& row, const LogicalLine& line, std::size_t folded, OpenFrame& parent,
                       OpenFrame& opened) {
  const GedcomLine& l = line.line;
  switch (row.use) {
    case Use::kNothing:
      if (row.opens == Frame::kEvent) opened.event = EventOfTag(l.tagCode);
      return true;
    case Use::kCharacterSet:
      characterSet_.TakeCharLine(l.value);
      result_.lineCharacterSet = characterSet_.set();
      return true;
    case Use::kPersonRecord:
    case Use::kFamilyRecord:
    case Use::kNoteRecord:
    case Use::kSourceRecord: return UseRecordLine(row, l);
    case Use::kSourceTitle: return !std::exchange(sourceTitled_, true);
    case Use::kSentBy: result_.sentBy = std::string(Text(line, folded)); return true;
    case Use::kHusband:
    case Use::kWife:
    case Use::kChild:
    case Use::kMarriageSource:
    case Use::kFamilyText: return UseFamilyLine(row, line, folded, parent, opened);
    case Use::kSourcePage:
      if (parent.kind == Frame::kMarriageSource) return UseFamilyLine(row, line, folded, parent, opened);
      return UsePersonLine(row, line, folded, parent, opened);
    default: return UsePersonLine(row, line, folded, parent, opened);
  }
}

// Makes the record the current one. A refused line leaves person_ and family_ as they were, but it
// opens a skip frame, so the lines beneath it do not reach the earlier record.
bool ImportFiller::UseRecordLine(const GrammarRow& row, const GedcomLine& line) {
  // Each record is read once: a later one with the same cross-reference is unknown.
  auto firstOfItsName = [&](const CrossReferences& table, std::vector<bool>& read) {
    const int k = table.Find(line.crossReference);
    if (k == 0 || read[static_cast<std::size_t>(k - 1)]) return 0;
    read[static_cast<std::size_t>(k - 1)] = true;
    return k;
  };
  const int total = index_.persons.count() + index_.families.count();
  switch (row.use) {
    case Use::kPersonRecord: {
      const int k = firstOfItsName(index_.persons, personRead_);
      if (k == 0) return false;
      person_ = &result_.persons.At(static_cast<std::size_t>(k - 1));
      // Record k sits at position k - 1 and has the number k, which is also what Find gives for a
      // link to it. Links can therefore be written before their record is read.
      SetPersonField(*person_, field::kNumber, k);
      break;
    }
    case Use::kFamilyRecord: {
      const int k = firstOfItsName(index_.families, familyRead_);
      if (k == 0) return false;
      family_ = &result_.families.At(static_cast<std::size_t>(k - 1));
      SetFamilyField(*family_, familyfield::kNumber, k);
      break;
    }
    // Only marks the note as read, since its text comes from the index. Notes and sources return
    // before the progress call, whose total counts persons and families alone.
    case Use::kNoteRecord: return !line.crossReference.empty() && firstOfItsName(index_.notes, noteRead_) != 0;
    default:
      sourceTitled_ = false;
      return !line.crossReference.empty() && firstOfItsName(index_.sources, sourceRead_) != 0;
  }
  if (callbacks_.progress) callbacks_.progress(++recordsDone_, total);
  return true;
}

bool ImportFiller::UsePersonLine(const GrammarRow& row, const LogicalLine& line, std::size_t folded,
                                 OpenFrame& parent, OpenFrame& opened) {
  Person& person = *person_;
  const GedcomLine& l = line.line;
  const int event = parent.event;
  // A single text of the person: the first is kept, a later one is listed.
  auto setOnce = [&](int code) {
    // Only a slot that holds text refuses, so an empty first OCCU leaves room for a second. The
    // code must be a slot code.
    if (!person.Slot(code - field::kSlot).text().empty()) return false;
    return SetPersonText(code, Text(line, folded), line);
  };
  switch (row.use) {
    case Use::kName: {
      if (!person.Name().empty()) return false;
      const std::string name = NormalisedName(Text(line, folded));
      // A value such as "//" counts as used but stores nothing, so a later NAME can still set the
      // name.
      return name.empty() || SetPersonText(field::kSlot + kSlotName, name, line);
    }
    case Use::kSex: return SetPersonField(person, field::kSex, Text(line, 0));
    case Use::kPersonText: return setOnce(row.field);
    case Use::kFreeField: {
      // The tag gives a meaning and the settings the free field that has it. TITL means 6; if that
      // is free field 2, the text goes to slot kSlotFreeField1 + 1. Without such a field the line
      // is unknown.
      const auto freeField = FreeFieldWithTag(settings_, FreeFieldMeaningOfTag(l.tagCode));
      return freeField && setOnce(field::kSlot + kSlotFreeField1 - 1 + *freeField);
    }
    case Use::kCauseOfDeath: {
      const auto freeField = FreeFieldWithTag(settings_, FreeFieldMeaningOfTag(tag::kCaus));
      // The grammar accepts CAUS beneath all four events, so the test for death has to be made
      // here.
      return event == kDeath && freeField && setOnce(field::kSlot + kSlotFreeField1 - 1 + *freeField);
    }
    case Use::kNote: {
      std::string note;
      return TextOrRecord(line, folded, index_.notes, index_.noteTexts, note) && AddNote(note, line);
    }
    case Use::kMarriageLink: {
      const int k = index_.families.Find(l.crossReference);
      const auto marriages = person.Marriages();
      if (k == 0 || person.marriageCount() >= kMaxMarriages ||
          std::find(marriages.begin(), marriages.end(), k) != marriages.end())
        return false;
      return SetPersonField(person, field::kNextMarriage, k);
    }
    case Use::kParentFamily: {
      const int k = index_.families.Find(l.crossReference);
      return k != 0 && person.parentFamily() == 0 && SetPersonField(person, field::kParentFamily, k);
    }
    case Use::kEventDate: return SetPersonText(field::kEventDate + event, Text(line, folded), line);
    case Use::kEventPlace: return SetPersonText(field::kEventPlace + event, Text(line, folded), line);
    case Use::kEventQuality: return SetPersonText(field::kEventQuality + event, Text(line, folded), line);
    case Use::kEventSource: {
      std::string source;
      return TextOrRecord(line, folded, index_.sources, index_.sourceTitles, source) &&
             AddSource(person.Event(event).source.text(), source, parent, opened, field::kEventSource + event, false,
                       line);
    }
    case Use::kSourcePage:
      // The page's own frame is not pushed yet, so `parent` is the citation and EnclosingFrame()
      // the event around it.
      return AddPage(person.Event(event).source.text(), Text(line, folded), EnclosingFrame(), parent,
                     field::kEventSource + event, false, line);
    default: return false;
  }
}

bool ImportFiller::UseFamilyLine(const GrammarRow& row, const LogicalLine& line, std::size_t folded,
                                 OpenFrame& parent, OpenFrame& opened) {
  Family& family = *family_;
  auto person = [&] { return index_.persons.Find(line.line.crossReference); };
  switch (row.use) {
    case Use::kHusband: {
      const int k = person();
      return k != 0 && family.husband() == 0 && SetFamilyField(family, familyfield::kHusband, k);
    }
    case Use::kWife: {
      const int k = person();
      return k != 0 && family.wife() == 0 && SetFamilyField(family, familyfield::kWife, k);
    }
    case Use::kChild: {
      const int k = person();
      if (k == 0 || family.childCount() >= kMaxChildren) return false;
      for (int i = 1; i <= family.childCount(); ++i)
        if (family.Child(i) == k) return false;
      return SetFamilyField(family, familyfield::kChild, k);
    }
    case Use::kFamilyText: return SetFamilyText(row.field, Text(line, folded), line);
    case Use::kMarriageSource: {
      std::string source;
      return TextOrRecord(line, folded, index_.sources, index_.sourceTitles, source) &&
             AddSource(family.marriage().source.text(), source, parent, opened, familyfield::kMarriageSource, true, line);
    }
    case Use::kSourcePage:
      return AddPage(family.marriage().source.text(), Text(line, folded), EnclosingFrame(), parent,
                     familyfield::kMarriageSource, true, line);
    default: return false;
  }
}

void ImportFiller::Unknown(const LogicalLine& line) {
  auto list = [&](std::string_view text) {
    result_.unknownLines.emplace_back(text);
    if (callbacks_.unknownLine) callbacks_.unknownLine(text);
  };
  list(line.line.text);
  for (const GedcomLine& more : line.continuations) list(more.text);
}

std::string_view ImportFiller::Text(const LogicalLine& line, std::size_t folded) {
  if (folded == 0) return Converted(line.line.textAfterTag, characterSet_.set());
  // Kept in a member because Converted may hand back the very view it was given, which must
  // outlast this call.
  folded_ = Folded(line, folded);
  return Converted(folded_, characterSet_.set());
}

std::string_view ImportFiller::Converted(std::string_view raw, CharacterSet set) {
  if (set == CharacterSet::kAnsi || IsAscii(raw)) return raw;
  converted_ = ConvertToAnsi(set, raw, &result_.replacedCharacters);
  return converted_;
}

bool ImportFiller::TextOrRecord(const LogicalLine& line, std::size_t folded, const CrossReferences& records,
                                const std::vector<RecordText>& texts, std::string& text) {
  const GedcomLine& l = line.line;
  // A pointer is a cross-reference with nothing after it; a record not in the file is unknown.
  if (!l.crossReference.empty() && l.value.empty()) {
    const int k = records.Find(l.crossReference);
    if (k == 0) return false;
    const RecordText& record = texts[static_cast<std::size_t>(k - 1)];
    // Uses the set stored with the record, which need not be the one in force at the line that
    // points to it.
    text = Converted(record.text, record.set);
    return true;
  }
  text = Text(line, folded);
  return true;
}

// Runs after the conversion, so a UTF-8 letter of two bytes that is one ANSI character counts
// once. The line listed is the one that brought the overflow.
std::string_view ImportFiller::Cut(std::string_view text, std::size_t limit, const LogicalLine& line) {
  if (text.size() <= limit) return text;
  result_.cutLines.push_back({std::string(line.line.text), limit});
  return text.substr(0, limit);
}

bool ImportFiller::SetPersonText(int code, std::string_view text, const LogicalLine& line) {
  return SetPersonField(*person_, code, Cut(text, PersonFieldLength(code), line));
}

bool ImportFiller::SetFamilyText(int code, std::string_view text, const LogicalLine& line) {
  return SetFamilyField(*family_, code, Cut(text, FamilyFieldLength(code), line));
}

bool ImportFiller::AddNote(std::string_view note, const LogicalLine& line) {
  // Each note after an empty line after the one before; none replaces another.
  if (note.empty()) return true;
  const std::string_view notes = person_->Slot(kSlotNotes).text();
  if (notes.empty()) return SetPersonText(field::kSlot + kSlotNotes, note, line);
  // The older notes come first, so when the whole is too long it is the end of the new note that
  // is cut off.
  return SetPersonText(field::kSlot + kSlotNotes, Joined(notes, "\r\n\r\n", note), line);
}

// Sources A and B in one birth give "A", then "A\r\nB". A second BIRT opens a new frame with
// `sourced` false, so its first source replaces both. An empty source changes neither the field
// nor `sourced`.
bool ImportFiller::AddSource(std::string_view current, std::string_view source, OpenFrame& event,
                             OpenFrame& citation, int code, bool family, const LogicalLine& line) {
  citation.cited = !source.empty();
  if (source.empty()) return true;  // a source record without a title
  const std::string text = std::exchange(event.sourced, true) ? Joined(current, "\r\n", source) : std::string(source);
  return family ? SetFamilyText(code, text, line) : SetPersonText(code, text, line);
}

// Source "Book" with page "12" becomes "Book, 12". If the citation brought no text, AddSource
// stores the page as the source and marks the citation as cited, so a further page follows after a
// comma.
bool ImportFiller::AddPage(std::string_view current, std::string_view page, OpenFrame& event, OpenFrame& citation,
                           int code, bool family, const LogicalLine& line) {
  if (!citation.cited) return AddSource(current, page, event, citation, code, family, line);
  const std::string text = Joined(current, ", ", page);
  return family ? SetFamilyText(code, text, line) : SetPersonText(code, text, line);
}

}  // namespace talvikko
