#pragma once
// The GEDCOM tags this program speaks, by code, and the tags that carry a person's events
// and the free fields. Export and import share these so that the two always agree.

#include <string_view>

namespace talvikko {

namespace tag {
inline constexpr int kNone = 0;  // the context before the first line that sets it
inline constexpr int kIndi = 1;
inline constexpr int kFam = 2;
inline constexpr int kName = 3;
inline constexpr int kOccu = 4;
inline constexpr int kSex = 5;
inline constexpr int kRefn = 6;
inline constexpr int kBirt = 7;
inline constexpr int kDate = 8;
inline constexpr int kPlac = 9;
inline constexpr int kChr = 10;
inline constexpr int kDeat = 11;
inline constexpr int kBuri = 12;
inline constexpr int kFams = 13;
inline constexpr int kFamc = 14;
inline constexpr int kHusb = 15;
inline constexpr int kWife = 16;
inline constexpr int kChil = 17;
inline constexpr int kQuay = 18;
inline constexpr int kMarr = 19;
inline constexpr int kHead = 20;
inline constexpr int kChar = 21;
inline constexpr int kAddr = 22;
inline constexpr int kCont = 23;
inline constexpr int kNote = 24;
inline constexpr int kSour = 25;
inline constexpr int kSubm = 26;
inline constexpr int kVers = 27;
inline constexpr int kDest = 28;
inline constexpr int kFile = 29;
inline constexpr int kTrlr = 30;
inline constexpr int kPhon = 31;
inline constexpr int kTitl = 32;
inline constexpr int kCaus = 33;
inline constexpr int kSsn = 34;
inline constexpr int kEduc = 35;
inline constexpr int kNati = 36;
inline constexpr int kReli = 37;
inline constexpr int kDiv = 38;
// Continuation without a line break; files of other programs split long texts with it.
inline constexpr int kConc = 39;
// The page of a source citation.
inline constexpr int kPage = 40;
inline constexpr int kLast = kPage;
inline constexpr int kUnknown = 999;
}  // namespace tag

// The code of a tag, its case ignored; tag::kUnknown for any tag not in the table.
int TagCode(std::string_view tag);

// The tag of a person's event 1-4: BIRT, CHR, DEAT, BURI.
std::string_view EventTag(int event);
// The person event (1-4) a tag code opens; 0 for a tag that opens none.
int EventOfTag(int tagCode);

// The tag a free field is exchanged as, by its GEDCOM meaning in the settings (1 CAUS,
// 2 NATI, 3 RELI, 4 SSN, 5 PHON, 6 TITL, 7 EDUC); "" for 0 and any other meaning.
std::string_view FreeFieldTag(int meaning);
// The free-field meaning (1-7) of a tag code; 0 for a tag no free field is exchanged as.
int FreeFieldMeaningOfTag(int tagCode);

}  // namespace talvikko
