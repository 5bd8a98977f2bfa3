#pragma once
// The first reading of an import: the records of the file by their cross-references (persons
// and families in file order, so that the k-th makes record k), and the texts of the note
// records and the titles of the source records, which lines anywhere in the file may point to.
// Texts are kept as they stand in the file, with the character set they are written in.

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/CharacterSet.h"
#include "gedcom/CrossReferences.h"

namespace talvikko {

struct RecordText {
  std::string text;  // with its CONT and CONC lines, not yet converted
  CharacterSet set = CharacterSet::kAnsi;
};

struct RecordIndex {
  CrossReferences persons;
  CrossReferences families;
  CrossReferences notes;
  CrossReferences sources;
  std::vector<RecordText> noteTexts;     // note k at k - 1
  std::vector<RecordText> sourceTitles;  // source k at k - 1; empty for a source without a title
};

// `text` must outlive the index, whose tables point into it.
RecordIndex IndexRecords(std::string_view text, DeclaredCharacterSet characterSet);

}  // namespace talvikko
