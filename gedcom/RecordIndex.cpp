#include "gedcom/RecordIndex.h"

#include "gedcom/GedcomLine.h"

namespace talvikko {

// Only the record lines and a few lines right beneath them matter here, so the other lines
// are not parsed beyond their level.
RecordIndex IndexRecords(std::string_view text, DeclaredCharacterSet characterSet) {
  RecordIndex index;
  int record = tag::kNone;
  bool titleWanted = false;  // in a source record that has no title yet
  // The text being put together from its CONT and CONC lines, and their level.
  std::string* collecting = nullptr;
  int continuationLevel = 0;
  std::string_view raw;
  for (LineReader lines(text); lines.Next(raw);) {
    if (raw.find_first_not_of(' ') == std::string_view::npos) continue;  // as the import passes over it
    const int level = LevelOf(raw);
    const bool continuing = collecting && level == continuationLevel;
    if (!continuing && (level == kNoLevel || level > 1)) {
      collecting = nullptr;
      continue;
    }
    const GedcomLine l = ParseGedcomLine(raw);
    if (continuing && l.IsContinuation()) {
      if (l.tagCode == tag::kCont) collecting->append("\r\n");
      collecting->append(l.value);
      continue;
    }
    collecting = nullptr;
    if (level == 0) {
      record = l.tagCode;
      titleWanted = false;
      const bool named = !l.crossReference.empty();
      if (l.tagCode == tag::kIndi) index.persons.Add(l.crossReference);
      if (l.tagCode == tag::kFam) index.families.Add(l.crossReference);
      if (l.tagCode == tag::kNote && named && index.notes.Add(l.crossReference)) {
        index.noteTexts.push_back({std::string(l.textAfterTag), characterSet.set()});
        collecting = &index.noteTexts.back().text;
        continuationLevel = 1;
      }
      if (l.tagCode == tag::kSour && named && index.sources.Add(l.crossReference)) {
        index.sourceTitles.push_back({"", characterSet.set()});
        titleWanted = true;
      }
    } else if (record == tag::kHead && l.tagCode == tag::kChar) {
      characterSet.TakeCharLine(l.value);
    } else if (titleWanted && l.tagCode == tag::kTitl) {
      index.sourceTitles.back() = {std::string(l.textAfterTag), characterSet.set()};
      collecting = &index.sourceTitles.back().text;
      continuationLevel = 2;
      titleWanted = false;
    }
  }
  return index;
}

}  // namespace talvikko
