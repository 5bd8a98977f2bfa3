#include "gedcom/RecordIndex.h"

#include "gedcom/LogicalLines.h"

namespace talvikko {

RecordIndex IndexRecords(std::string_view text, DeclaredCharacterSet characterSet) {
  RecordIndex index;
  int record = tag::kNone;
  bool titleWanted = false;  // in a source record that has no title yet
  LogicalLine line;
  for (LogicalLineReader lines(text); lines.Next(line);) {
    const GedcomLine& l = line.line;
    if (l.level == 0) {
      record = l.tagCode;
      titleWanted = false;
      const bool named = !l.crossReference.empty();
      if (l.tagCode == tag::kIndi) index.persons.Add(l.crossReference);
      if (l.tagCode == tag::kFam) index.families.Add(l.crossReference);
      if (l.tagCode == tag::kNote && named && index.notes.Add(l.crossReference))
        index.noteTexts.push_back({Folded(line, line.continuations.size()), characterSet.set()});
      if (l.tagCode == tag::kSour && named && index.sources.Add(l.crossReference)) {
        index.sourceTitles.push_back({"", characterSet.set()});
        titleWanted = true;
      }
    } else if (l.level == 1 && record == tag::kHead && l.tagCode == tag::kChar) {
      characterSet.TakeCharLine(l.value);
    } else if (l.level == 1 && titleWanted && l.tagCode == tag::kTitl) {
      index.sourceTitles.back() = {Folded(line, line.continuations.size()), characterSet.set()};
      titleWanted = false;
    }
  }
  return index;
}

}  // namespace talvikko
