#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

namespace talvikko {
namespace {

struct Entry {
  int number;
  const char* text;
};

// Sorted by number. Texts are Windows ANSI; bytes above 127 are written as escapes.
constexpr Entry kTexts[] = {
    {0, "xxx"},
    {1, "Jan"},
    {2, "Feb"},
    {3, "Mar"},
    {4, "Apr"},
    {5, "May"},
    {6, "Jun"},
    {7, "Jul"},
    {8, "Aug"},
    {9, "Sep"},
    {10, "Oct"},
    {11, "Nov"},
    {12, "Dec"},
    {13, "Bef"},
    {14, "Abt"},
    {15, "Aft"},
    {16, "The person already has parents"},
    {17, "The persons are already married"},
    {18, "The program can only handle 6 marriages"},
    {19, "The person has the wrong sex"},
    {20, "The file cannot be opened"},
    {21, "No name has been chosen, select 'Save As'"},
    {22, "The auto-open file does not exist"},
    {23, "You must first choose a person"},
    {24, "You must first choose a spouse"},
    {25, "Export is now completed"},
    {26, "All dates are now converted"},
    {27, "No data fullfills the criteria"},
    {28, "No bad data was found"},
    {29, "You can only open one printout-window at a time"},
    {30, "Write to file has ended"},
    {31, "The file is damaged or is not a Talvikko database"},
    {32, "The file could not be written; the data have not been saved"},
    {33, "The profile file is damaged; the installation values are used"},
    {34, "The file has more than 16380 persons or families and cannot be imported"},
    {35, "The file could not be read to the end; the data read so far are kept"},
    {36, "The file could not be written completely"},
    {37, "The help file cannot be found"},
    {48, "Message"},
    {59, "My choice 1 :"},
    {60, "My choice 2 :"},
    {61, "My choice 3 :"},
    {130, "c"},
    {131, "b "},
    {132, "s"},
};

static_assert(std::is_sorted(std::begin(kTexts), std::end(kTexts),
                             [](const Entry& a, const Entry& b) { return a.number < b.number; }));

const Entry* Find(int number) {
  const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                   [](const Entry& e, int n) { return e.number < n; });
  return (it != std::end(kTexts) && it->number == number) ? it : nullptr;
}

}  // namespace

std::string LoadText(int number) {
  const Entry* e = Find(number);
  return e ? e->text : "";
}

bool HasText(int number) { return Find(number) != nullptr; }

}  // namespace talvikko
