/*
 * Holds the import's grammar as a table and answers which row applies to a tag in a given frame.
 * The frame a row opens is the parent under which the next deeper lines are looked up, so one tag
 * can mean different things: SOUR has a row of its own in the file, the header, an event and a
 * marriage. A compile-time index over the table makes each lookup two array accesses. The
 * functions at the end settle what happens where no row is usable or none is needed.
 */
#include "gedcom/ImportGrammar.h"

#include <array>
#include <cstddef>

#include "gedcom/GedcomTags.h"
#include "model/Family.h"
#include "model/Person.h"

namespace talvikko {
namespace {

using F = Frame;
using U = Use;
using C = Continued;

// Gives the field code of a text slot. Rows for kPersonText need such a code, because the filler
// subtracts field::kSlot again to see whether the slot is still empty.
constexpr int Slot(int slot) { return field::kSlot + slot; }

// The rows read like the structures they follow: the records, then within each record the
// lines at level 1, then what may stand beneath those.
constexpr GrammarRow kGrammar[] = {
    {F::kFile, tag::kHead, U::kNothing, F::kHeader},
    {F::kFile, tag::kIndi, U::kPersonRecord, F::kPerson},
    {F::kFile, tag::kFam, U::kFamilyRecord, F::kFamily},
    {F::kFile, tag::kSubm, U::kNothing, F::kSubmitter},
    {F::kFile, tag::kNote, U::kNoteRecord, F::kNoteRecord, C::kYes},
    {F::kFile, tag::kSour, U::kSourceRecord, F::kSourceRecord},
    {F::kFile, tag::kTrlr, U::kNothing, F::kTrailer},

    {F::kHeader, tag::kSour, U::kNothing, F::kHeaderSource},
    {F::kHeader, tag::kVers, U::kNothing, F::kLeaf},
    {F::kHeader, tag::kDest, U::kNothing, F::kLeaf},
    {F::kHeader, tag::kDate, U::kNothing, F::kLeaf},
    {F::kHeader, tag::kFile, U::kNothing, F::kLeaf, C::kConcOnly},
    {F::kHeader, tag::kChar, U::kCharacterSet, F::kLeaf},
    {F::kHeaderSource, tag::kVers, U::kNothing, F::kLeaf},
    {F::kSubmitter, tag::kName, U::kSentBy, F::kLeaf, C::kConcOnly},
    {F::kSubmitter, tag::kAddr, U::kNothing, F::kLeaf},
    {F::kSubmitter, tag::kSubm, U::kNothing, F::kLeaf},

    {F::kPerson, tag::kName, U::kName, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kSex, U::kSex, F::kPersonFact},
    {F::kPerson, tag::kOccu, U::kPersonText, F::kPersonFact, C::kConcOnly, Slot(kSlotOccupation)},
    {F::kPerson, tag::kRefn, U::kPersonText, F::kPersonFact, C::kConcOnly, Slot(kSlotReference)},
    {F::kPerson, tag::kAddr, U::kPersonText, F::kPersonFact, C::kYes, Slot(kSlotAddress)},
    {F::kPerson, tag::kNote, U::kNote, F::kPersonFact, C::kYes},
    {F::kPerson, tag::kFams, U::kMarriageLink, F::kPersonFact},
    {F::kPerson, tag::kFamc, U::kParentFamily, F::kPersonFact},
    {F::kPerson, tag::kPhon, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kTitl, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kSsn, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kEduc, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kNati, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kReli, U::kFreeField, F::kPersonFact, C::kConcOnly},
    {F::kPerson, tag::kBirt, U::kNothing, F::kEvent},
    {F::kPerson, tag::kChr, U::kNothing, F::kEvent},
    {F::kPerson, tag::kDeat, U::kNothing, F::kEvent},
    {F::kPerson, tag::kBuri, U::kNothing, F::kEvent},
    {F::kPersonFact, tag::kNote, U::kNote, F::kLeaf, C::kYes},
    {F::kEvent, tag::kDate, U::kEventDate, F::kLeaf, C::kConcOnly},
    {F::kEvent, tag::kPlac, U::kEventPlace, F::kLeaf, C::kConcOnly},
    {F::kEvent, tag::kQuay, U::kEventQuality, F::kLeaf, C::kConcOnly},
    {F::kEvent, tag::kSour, U::kEventSource, F::kEventSource, C::kYes},
    {F::kEvent, tag::kCaus, U::kCauseOfDeath, F::kLeaf, C::kConcOnly},
    {F::kEvent, tag::kNote, U::kNote, F::kLeaf, C::kYes},
    {F::kEventSource, tag::kQuay, U::kEventQuality, F::kLeaf, C::kConcOnly},
    {F::kEventSource, tag::kPage, U::kSourcePage, F::kLeaf, C::kConcOnly},

    {F::kFamily, tag::kHusb, U::kHusband, F::kLeaf},
    {F::kFamily, tag::kWife, U::kWife, F::kLeaf},
    {F::kFamily, tag::kChil, U::kChild, F::kLeaf},
    {F::kFamily, tag::kMarr, U::kNothing, F::kMarriage},
    {F::kFamily, tag::kDiv, U::kNothing, F::kDivorce},
    {F::kMarriage, tag::kDate, U::kFamilyText, F::kLeaf, C::kConcOnly, familyfield::kMarriageDate},
    {F::kMarriage, tag::kPlac, U::kFamilyText, F::kLeaf, C::kConcOnly, familyfield::kMarriagePlace},
    {F::kMarriage, tag::kQuay, U::kFamilyText, F::kLeaf, C::kConcOnly, familyfield::kMarriageQuality},
    {F::kMarriage, tag::kSour, U::kMarriageSource, F::kMarriageSource, C::kYes},
    {F::kMarriageSource, tag::kQuay, U::kFamilyText, F::kLeaf, C::kConcOnly, familyfield::kMarriageQuality},
    {F::kMarriageSource, tag::kPage, U::kSourcePage, F::kLeaf, C::kConcOnly},
    {F::kDivorce, tag::kDate, U::kFamilyText, F::kLeaf, C::kConcOnly, familyfield::kDivorceDate},

    {F::kSourceRecord, tag::kTitl, U::kSourceTitle, F::kLeaf, C::kYes},
};

constexpr std::size_t kFrames = static_cast<std::size_t>(Frame::kCount);
// One column for each code from 0 to tag::kLast, 41 in all. A new tag used in the table must not
// lie above kLast, or building the index fails to compile.
constexpr std::size_t kTagCodes = tag::kLast + 1;

// Row n + 1 of each (frame, tag code), 0 for none.
constexpr auto kIndex = [] {
  std::array<std::array<uint8_t, kTagCodes>, kFrames> index{};
  for (std::size_t i = 0; i < std::size(kGrammar); ++i) {
    uint8_t& slot = index[static_cast<std::size_t>(kGrammar[i].parent)][static_cast<std::size_t>(kGrammar[i].tag)];
    // The index is built during compilation, where reaching a throw is an error, so a repeated
    // pair stops the build instead of silently hiding the earlier row.
    if (slot != 0) throw "a frame and tag given twice";
    // Shifted by one so that 0 stays free for "no row": HEAD, the first row, is stored as 1.
    slot = static_cast<uint8_t>(i + 1);
  }
  return index;
}();
// An entry is one byte, so 255 is the highest row number it can hold.
static_assert(std::size(kGrammar) < 256);

}  // namespace

const GrammarRow* FindRow(Frame parent, int tagCode) {
  // tag::kUnknown is 999, far beyond the last column, and has to be turned away before the array
  // is read. tag::kNone is within range but has no row.
  if (tagCode < 0 || tagCode >= static_cast<int>(kTagCodes)) return nullptr;
  const uint8_t row = kIndex[static_cast<std::size_t>(parent)][static_cast<std::size_t>(tagCode)];
  return row == 0 ? nullptr : &kGrammar[row - 1];
}

// Also used for lines that have a row but were refused. A second NAME of a person is listed as
// unknown, yet a NOTE beneath it is still found through the kPersonFact row and added to the
// person.
Frame FrameBeneathUnknown(Frame parent) {
  switch (parent) {
    case Frame::kPerson: return Frame::kPersonFact;
    case Frame::kTrailer: return Frame::kTrailer;
    default: return Frame::kSkip;
  }
}

// Take asks this before it looks for a row, so lines beneath the trailer are passed over without
// being listed. A line that skips a level is still unknown there, and a level 0 line closes the
// trailer and is read as a record again.
bool TakesEveryLine(Frame parent) { return parent == Frame::kTrailer; }

}  // namespace talvikko
