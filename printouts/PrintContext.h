#pragma once
// The parameters of one printout run: the printer's printable area in millimetres and pixels,
// which printout runs and for whom, where its output goes (preview, printer or text file), the
// scales of the preview and the data and header choices. One context serves the preview and the
// text file; printing works on a copy of it.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/DeviceContext.h"
#include "platform/LogFont.h"

namespace talvikko {

struct Database;
struct Settings;
struct StatisticsResults;
class PrintList;

// The printout types.
namespace printout_type {
inline constexpr int16_t kPersonSheet = 1;       // all data of one person, from the person data dialog
inline constexpr int16_t kPersonList = 2;        // "Person data in list"
inline constexpr int16_t kPersonSheets = 3;      // "Person data (1 pr. page)"
inline constexpr int16_t kWorksheets = 4;        // "Person worksheet"
inline constexpr int16_t kMissingData = 5;       // "Missing person data"
inline constexpr int16_t kPersonIndex = 6;       // "Index of persons"
inline constexpr int16_t kDescendantSheet = 7;   // "Descendant sheet"
inline constexpr int16_t kBlankWorksheets = 8;   // "10 blank worksheets"
inline constexpr int16_t kValidation = 98;       // the data validation's findings
inline constexpr int16_t kStatistics = 99;       // a statistic as a bar chart
}  // namespace printout_type

// Include modes: which persons a printout covers.
namespace include_mode {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kOnePerson = 1;
inline constexpr int16_t kAncestors = 2;
inline constexpr int16_t kDescendants = 3;
inline constexpr int16_t kAllPersons = 4;
}  // namespace include_mode

// Positions of the data flags and the header flags.
enum DataFlag {
  kSexFlag, kBirthFlag, kChristeningFlag, kDeathFlag, kBurialFlag, kMaidenNameFlag, kOccupationFlag,
  kReferenceFlag, kFreeField1Flag, kFreeField2Flag, kFreeField3Flag, kMarriagesFlag, kDataFlagCount
};
enum HeaderFlag { kTitleHeader, kPageNumberHeader, kDateHeader, kHeaderFlagCount };

struct PrintContext {
  // The printable area of the printer: millimetres (HORZSIZE, VERTSIZE) and pixels (HORZRES,
  // VERTRES), and from them the printer's pixels per millimetre across (Ph) and down (Pv).
  int horizontalSize = 0;
  int verticalSize = 0;
  int horizontalResolution = 0;
  int verticalResolution = 0;
  double ph = 1.0;
  double pv = 1.0;

  int16_t printoutType = 0;
  // Device position of the printable area of the page being produced; 0 when printing.
  int pageTop = 0;
  int pageLeft = 0;
  // In printer pixels, from the print font (PrintLineHeight).
  int lineHeight = 0;
  int16_t includeMode = include_mode::kNone;
  // The number of pages the information dialog reports.
  int pageCount = 0;
  // 1-based position in the print list of the item being produced.
  int currentItem = 1;
  int16_t sortOrder = 0;
  // The person the printout is about (include modes 1-3), by number.
  int16_t chosenPerson = 0;
  // What is printed; owned by the printouts' state.
  const PrintList* printList = nullptr;

  bool previewFlag = false;
  bool fileFlag = false;
  // The device context of the preview being painted.
  DeviceContext* previewContext = nullptr;
  // The text file written in file mode.
  std::ostream* textFile = nullptr;
  // Device pixels per printer pixel; 1.0 when printing.
  double horizontalScale = 1.0;
  double verticalScale = 1.0;

  std::array<bool, kDataFlagCount> dataFlags{};
  std::array<bool, kHeaderFlagCount> headerFlags{};

  // What the layouts read besides the print list: the records and the free-field labels, the
  // program's date for the page header, and the statistic printed as a chart (its title is
  // the printout's).
  const Database* db = nullptr;
  const Settings* settings = nullptr;
  std::string todayText;
  const StatisticsResults* statistics = nullptr;

  bool DataFlag(int flag) const { return dataFlags.at(static_cast<std::size_t>(flag)); }
  bool HeaderFlag(int flag) const { return headerFlags.at(static_cast<std::size_t>(flag)); }
  bool AnyHeader() const { return headerFlags[0] || headerFlags[1] || headerFlags[2]; }
};

// Reads the printable area from the printer's device context and computes Ph and Pv. A device
// that reports no size (a printer that is not there) counts one pixel per millimetre.
void SetPrinterMetrics(PrintContext& context, DeviceContext& printer);

// The line height in printer pixels of a print font: round(-1.2 x its height).
int PrintLineHeight(const LogFont& printFont);

// Rounding of the page geometry: to the nearest integer, halves away from zero.
int RoundHalfAway(double value);

}  // namespace talvikko
