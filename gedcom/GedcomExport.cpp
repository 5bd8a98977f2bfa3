#include "gedcom/GedcomExport.h"

#include <algorithm>

#include "gedcom/GedcomTags.h"
#include "model/PersonEntry.h"
#include "platform/Codepage.h"

namespace talvikko {
namespace {

constexpr std::string_view kVersion = "1.00";
// The mark of an event nobody has marked.
constexpr std::string_view kNewQuality = "0";

// Items of a person's events: date, place, source, quality.
struct EventItems {
  int date, place, source, quality;
};
constexpr EventItems kEventItems[4] = {{2, 3, 19, 20}, {4, 5, 21, 22}, {6, 7, 23, 24}, {8, 9, 25, 26}};

// No line is longer than this before its CR LF, so that every reader takes it whole.
constexpr std::size_t kMaxLine = 255;

// Where a value longer than `room` is split: the last place within it where neither side is a
// blank, so that a reader that trims its lines loses nothing; at `room` itself when there is
// no such place.
std::size_t SplitPoint(std::string_view value, std::size_t room) {
  if (value.size() <= room) return value.size();
  for (std::size_t p = room; p > 0; --p)
    if (value[p - 1] != ' ' && value[p] != ' ') return p;
  return room;
}

class GedcomWriter {
 public:
  explicit GedcomWriter(std::string& out) : out_(out) {}

  void Line(int level, std::string_view tag) {
    Level(level);
    out_.append(tag).append("\r\n");
  }
  // A value too long for one line goes on over CONC lines at the next level.
  void Line(int level, std::string_view tag, std::string_view value) { Value(level, tag, value, level + 1); }
  // "0 @I12@ INDI" or "1 HUSB @I12@".
  void Record(char kind, int number, std::string_view tag) {
    Level(0);
    Reference(kind, number);
    out_.append(" ").append(tag).append("\r\n");
  }
  void Pointer(int level, std::string_view tag, char kind, int number) {
    Level(level);
    out_.append(tag).append(" ");
    Reference(kind, number);
    out_.append("\r\n");
  }

  // The first line on the tag's own line, each further one on a CONT line a level deeper. A
  // line ends at CR, at LF and at CR LF; a final line break adds no line.
  void MultiLine(int level, std::string_view tag, std::string_view text) {
    std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    Line(level, tag, text.substr(0, end));
    while (end < text.size()) {
      std::size_t start = end + 1;
      if (start < text.size() && text[end] == '\r' && text[start] == '\n') ++start;
      if (start >= text.size()) break;
      end = std::min(text.find_first_of("\r\n", start), text.size());
      Value(level + 1, "CONT", text.substr(start, end - start), level + 1);
    }
  }

 private:
  void Value(int level, std::string_view tag, std::string_view value, int concLevel) {
    // Readers skip the blanks after a tag but keep those after a CONC's one delimiter, so a
    // text that begins with a blank starts on a CONC line.
    // A value that begins with "@" would read as a pointer: GEDCOM doubles that "@".
    const std::string_view escape = value.starts_with('@') && tag != "CONT" ? "@" : "";
    std::size_t cut = value.starts_with(' ') && tag != "CONT"
                          ? 0
                          : SplitPoint(value, kMaxLine - (2 + tag.size() + 1 + escape.size()));
    Level(level);
    out_.append(tag).append(cut == 0 && !value.empty() ? "" : " ").append(escape).append(value.substr(0, cut)).append("\r\n");
    constexpr std::string_view kConc = "CONC";
    for (value.remove_prefix(cut); !value.empty(); value.remove_prefix(cut)) {
      cut = SplitPoint(value, kMaxLine - (2 + kConc.size() + 1));
      Level(concLevel);
      out_.append(kConc).append(" ").append(value.substr(0, cut)).append("\r\n");
    }
  }
  void Level(int level) {
    out_ += static_cast<char>('0' + level);
    out_ += ' ';
  }
  void Reference(char kind, int number) {
    out_ += '@';
    out_ += kind;
    out_.append(std::to_string(number)).append("@");
  }

  std::string& out_;
};

// The name as "given /surname/", the surname found as the last-name order finds it; a name
// of one word as it is.
std::string GedcomName(std::string_view name) {
  const std::size_t blank = SurnameBlank(name);
  if (blank == std::string_view::npos) return std::string(name);
  std::string written;
  written.reserve(name.size() + 2);
  return written.append(name.substr(0, blank)).append(" /").append(name.substr(blank + 1)).append("/");
}

void WriteIfPresent(GedcomWriter& out, int level, std::string_view tag, const Person& person, int item) {
  if (HasItem(person, item)) out.Line(level, tag, ItemText(person, item, false));
}

void WriteFreeField(GedcomWriter& out, int level, const Person& person, const Settings& settings, int meaning) {
  if (const auto field = FreeFieldWithTag(settings, meaning))
    WriteIfPresent(out, level, FreeFieldTag(meaning), person, 12 + *field);
}

void WriteEvent(GedcomWriter& out, const Person& person, const Settings& settings, int event) {
  const EventItems& items = kEventItems[event - 1];
  if (!HasItem(person, items.date) && !HasItem(person, items.place)) return;
  out.Line(1, EventTag(event));
  WriteIfPresent(out, 2, "DATE", person, items.date);
  WriteIfPresent(out, 2, "PLAC", person, items.place);
  // The mark goes with the source; without one only a mark other than a new event's "0" is
  // written, so that a mark read from another program's file is not lost.
  const std::string quality = ItemText(person, items.quality, false);
  if (HasItem(person, items.source)) {
    out.MultiLine(2, "SOUR", ItemText(person, items.source, false));
    WriteIfPresent(out, 2, "QUAY", person, items.quality);
  } else if (!quality.empty() && quality != kNewQuality) {
    out.Line(2, "QUAY", quality);
  }
  if (event == kDeath) WriteFreeField(out, 2, person, settings, FreeFieldMeaningOfTag(tag::kCaus));
}

void WritePerson(GedcomWriter& out, const Person& person, const Settings& settings) {
  out.Record('I', person.number(), "INDI");
  if (HasItem(person, 1)) out.Line(1, "NAME", GedcomName(ItemText(person, 1, false)));
  out.Line(1, "SEX", person.IsMale() ? "M" : "F");
  for (int event = kBirth; event <= kBurial; ++event) WriteEvent(out, person, settings, event);
  WriteIfPresent(out, 1, "REFN", person, 12);
  WriteIfPresent(out, 1, "OCCU", person, 11);
  if (HasItem(person, 17)) out.MultiLine(1, "ADDR", ItemText(person, 17, false));
  if (HasItem(person, 18)) out.MultiLine(1, "NOTE", ItemText(person, 18, false));
  for (int meaning = 2; meaning <= 7; ++meaning) WriteFreeField(out, 1, person, settings, meaning);
  for (int i = 1; i <= person.marriageCount(); ++i) out.Pointer(1, "FAMS", 'F', person.Marriage(i));
  if (person.parentFamily() != 0) out.Pointer(1, "FAMC", 'F', person.parentFamily());
}

void WriteFamily(GedcomWriter& out, const Family& family) {
  out.Record('F', family.number(), "FAM");
  if (family.husband() != 0) out.Pointer(1, "HUSB", 'I', family.husband());
  if (family.wife() != 0) out.Pointer(1, "WIFE", 'I', family.wife());
  for (int i = 1; i <= family.childCount(); ++i)
    if (family.Child(i) != 0) out.Pointer(1, "CHIL", 'I', family.Child(i));
  const EventRecord& marriage = family.marriage();
  const std::string_view place = marriage.place.text();
  const std::string_view source = marriage.source.text();
  if (!marriage.date().empty() || !place.empty() || !source.empty()) {
    out.Line(1, "MARR");
    if (!marriage.date().empty()) out.Line(2, "DATE", marriage.date());
    if (!place.empty()) out.Line(2, "PLAC", place);
    if (!source.empty()) out.MultiLine(2, "SOUR", source);
    if (!marriage.quality().empty() && marriage.quality() != kNewQuality) out.Line(2, "QUAY", marriage.quality());
  }
  if (family.divorceDate().size() >= 2) {
    out.Line(1, "DIV");
    out.Line(2, "DATE", family.divorceDate());
  }
}

}  // namespace

std::string ExportGedcom(const Database& db, const Settings& settings, std::string_view todayText,
                         std::string_view fileName) {
  std::string bytes;
  GedcomWriter out(bytes);
  out.Line(0, "HEAD");
  out.Line(1, "SOUR", "TALVIK");
  out.Line(2, "VERS", kVersion);
  out.Line(1, "DATE", todayText);
  out.Line(1, "DEST", "PAF");
  out.Line(1, "CHAR", "ANSI");
  out.Line(1, "FILE", AnsiUpper(Utf8ToAnsi(fileName)));
  for (const auto& person : db.persons)
    if (!person->IsPlaceholder()) WritePerson(out, *person, settings);
  for (const auto& family : db.families)
    if (!family->IsPlaceholder()) WriteFamily(out, *family);
  out.Line(0, "TRLR");
  return bytes;
}

WriteOutcome ExportGedcomFile(const Database& db, const Settings& settings, std::string_view todayText,
                              const std::filesystem::path& path) {
  return WriteGedcomFile(path, ExportGedcom(db, settings, todayText, path.string()));
}

}  // namespace talvikko
