#include "gedcom/ImportFiller.h"

#include <algorithm>

namespace talvikko {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A CONC line continues the text without a line break.
std::string Joined(std::string_view text, std::string_view more) {
  std::string joined;
  joined.reserve(text.size() + more.size());
  return joined.append(text).append(more);
}

}  // namespace

ImportFiller::ImportFiller(ImportResult& result, const CrossReferences& persons, const CrossReferences& families,
                           const Settings& settings, CharacterSet characterSet)
    : result_(result), persons_(persons), families_(families), settings_(settings), characterSet_(characterSet) {}

bool ImportFiller::Handle(const GedcomLine& line) {
  if (line.level == 0) recordKind_ = line.tagCode;
  if (line.level == 1) eventContext_ = line.tagCode;
  if (line.level == kNoLevel) return false;
  switch (recordKind_) {
    case tag::kIndi: return HandlePersonLine(line, Converted(line.value));
    case tag::kFam: return HandleFamilyLine(line, Converted(line.value));
    case tag::kHead: return HandleHeaderLine(line);
    case tag::kSubm: return HandleSubmitterLine(line, Converted(line.value));
    case tag::kTrlr: return true;
    default: return false;
  }
}

bool ImportFiller::HandlePersonLine(const GedcomLine& line, std::string_view value) {
  if (line.tagCode == tag::kIndi) {
    const int k = persons_.Find(line.crossReference);
    if (k == 0) return false;
    person_ = &result_.persons.At(static_cast<std::size_t>(k - 1));
    ++recordsDone_;
    return SetPersonField(*person_, field::kNumber, k);
  }
  if (person_ == nullptr) return false;
  Person& person = *person_;
  const int event = EventOfTag(eventContext_);
  switch (line.tagCode) {
    case tag::kName: {
      std::string name(value);
      std::replace(name.begin(), name.end(), '/', ' ');
      std::replace(name.begin(), name.end(), '_', ' ');
      return SetPersonField(person, field::kSlot + kSlotName, name);
    }
    case tag::kOccu: return SetPersonField(person, field::kSlot + kSlotOccupation, value);
    case tag::kSex: return SetPersonField(person, field::kSex, value);
    case tag::kRefn: return SetPersonField(person, field::kSlot + kSlotReference, value);
    case tag::kBirt:
    case tag::kChr:
    case tag::kDeat:
    case tag::kBuri: return true;
    case tag::kDate: return event != 0 && SetPersonField(person, field::kEventDate + event, value);
    case tag::kPlac: return event != 0 && SetPersonField(person, field::kEventPlace + event, value);
    case tag::kQuay: return event != 0 && SetPersonField(person, field::kEventQuality + event, value);
    case tag::kSour: return event != 0 && SetPersonField(person, field::kEventSource + event, value);
    case tag::kCont:
      if (event != 0) return SetPersonField(person, field::kEventSourceLine + event, value);
      if (eventContext_ == tag::kAddr) return SetPersonField(person, field::kAddressLine, value);
      if (eventContext_ == tag::kNote) return SetPersonField(person, field::kNotesLine, value);
      return false;
    case tag::kConc:
      if (event != 0) return SetPersonField(person, field::kEventSource + event, Joined(person.Event(event).source.text(), value));
      if (eventContext_ == tag::kAddr) return SetPersonField(person, field::kSlot + kSlotAddress, Joined(person.Slot(kSlotAddress).text(), value));
      if (eventContext_ == tag::kNote) return SetPersonField(person, field::kSlot + kSlotNotes, Joined(person.Slot(kSlotNotes).text(), value));
      return false;
    case tag::kAddr: return SetPersonField(person, field::kSlot + kSlotAddress, value);
    case tag::kNote: return SetPersonField(person, field::kSlot + kSlotNotes, value);
    case tag::kFams: {
      const int k = families_.Find(line.crossReference);
      return k != 0 && person.marriageCount() < kMaxMarriages && SetPersonField(person, field::kNextMarriage, k);
    }
    case tag::kFamc: {
      const int k = families_.Find(line.crossReference);
      return k != 0 && SetPersonField(person, field::kParentFamily, k);
    }
    case tag::kCaus: return eventContext_ == tag::kDeat && SetFreeField(line.tagCode, value);
    case tag::kPhon:
    case tag::kTitl:
    case tag::kSsn:
    case tag::kEduc:
    case tag::kNati:
    case tag::kReli: return SetFreeField(line.tagCode, value);
    default: return false;
  }
}

bool ImportFiller::SetFreeField(int tagCode, std::string_view value) {
  const auto freeField = FreeFieldWithTag(settings_, FreeFieldMeaningOfTag(tagCode));
  return freeField && SetPersonField(*person_, field::kSlot + kSlotFreeField1 - 1 + *freeField, value);
}

bool ImportFiller::HandleFamilyLine(const GedcomLine& line, std::string_view value) {
  if (line.tagCode == tag::kFam) {
    const int k = families_.Find(line.crossReference);
    if (k == 0) return false;
    family_ = &result_.families.At(static_cast<std::size_t>(k - 1));
    ++recordsDone_;
    return SetFamilyField(*family_, familyfield::kNumber, k);
  }
  if (family_ == nullptr) return false;
  Family& family = *family_;
  const bool inMarriage = eventContext_ == tag::kMarr;
  switch (line.tagCode) {
    case tag::kHusb:
    case tag::kWife: {
      const int k = persons_.Find(line.crossReference);
      return k != 0 && SetFamilyField(family, line.tagCode == tag::kHusb ? familyfield::kHusband : familyfield::kWife, k);
    }
    case tag::kChil: {
      const int k = persons_.Find(line.crossReference);
      return k != 0 && family.childCount() < kMaxChildren && SetFamilyField(family, familyfield::kChild, k);
    }
    case tag::kMarr:
    case tag::kDiv: return true;
    case tag::kDate:
      if (inMarriage) return SetFamilyField(family, familyfield::kMarriageDate, value);
      return eventContext_ == tag::kDiv && SetFamilyField(family, familyfield::kDivorceDate, value);
    case tag::kPlac: return inMarriage && SetFamilyField(family, familyfield::kMarriagePlace, value);
    case tag::kQuay: return inMarriage && SetFamilyField(family, familyfield::kMarriageQuality, value);
    case tag::kSour: return inMarriage && SetFamilyField(family, familyfield::kMarriageSource, value);
    case tag::kCont: return inMarriage && SetFamilyField(family, familyfield::kMarriageSourceLine, value);
    case tag::kConc: return inMarriage && SetFamilyField(family, familyfield::kMarriageSource, Joined(family.marriage().source.text(), value));
    default: return false;
  }
}

bool ImportFiller::HandleHeaderLine(const GedcomLine& line) {
  switch (line.tagCode) {
    case tag::kHead:
    case tag::kSour:
    case tag::kVers:
    case tag::kDest:
    case tag::kFile:
    case tag::kDate: return true;
    case tag::kChar:
      if (const auto set = CharacterSetNamed(line.value)) characterSet_ = *set;
      return true;
    default: return false;
  }
}

bool ImportFiller::HandleSubmitterLine(const GedcomLine& line, std::string_view value) {
  switch (line.tagCode) {
    case tag::kName: result_.sentBy = std::string(value); return true;
    case tag::kAddr:
    case tag::kSubm: return true;
    default: return false;
  }
}

std::string_view ImportFiller::Converted(std::string_view value) {
  if (characterSet_ == CharacterSet::kAnsi || IsAscii(value)) return value;
  converted_ = ConvertToAnsi(characterSet_, value);
  return converted_;
}

}  // namespace talvikko
