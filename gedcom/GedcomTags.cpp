#include "gedcom/GedcomTags.h"

#include <array>
#include <cstddef>

namespace talvikko {
namespace {

// Tag n at index n - 1, searched in this order.
constexpr std::array<std::string_view, 39> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",  "CONC"};

constexpr std::array<int, 4> kEventTags = {tag::kBirt, tag::kChr, tag::kDeat, tag::kBuri};

// Meaning m at index m - 1.
constexpr std::array<int, 7> kFreeFieldTags = {tag::kCaus, tag::kNati, tag::kReli, tag::kSsn,
                                               tag::kPhon, tag::kTitl, tag::kEduc};

std::string_view TagName(int code) { return kTags[static_cast<std::size_t>(code - 1)]; }

}  // namespace

bool IsWordIgnoringCase(std::string_view word, std::string_view known) {
  if (word.size() != known.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != known[i]) return false;
  }
  return true;
}

int TagCode(std::string_view tag) {
  for (std::size_t i = 0; i < kTags.size(); ++i)
    if (IsWordIgnoringCase(tag, kTags[i])) return static_cast<int>(i) + 1;
  return tag::kUnknown;
}

std::string_view EventTag(int event) {
  return event >= 1 && event <= 4 ? TagName(kEventTags[static_cast<std::size_t>(event - 1)]) : "";
}

int EventOfTag(int tagCode) {
  for (std::size_t i = 0; i < kEventTags.size(); ++i)
    if (kEventTags[i] == tagCode) return static_cast<int>(i) + 1;
  return 0;
}

std::string_view FreeFieldTag(int meaning) {
  return meaning >= 1 && meaning <= 7 ? TagName(kFreeFieldTags[static_cast<std::size_t>(meaning - 1)]) : "";
}

int FreeFieldMeaningOfTag(int tagCode) {
  for (std::size_t i = 0; i < kFreeFieldTags.size(); ++i)
    if (kFreeFieldTags[i] == tagCode) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace talvikko
