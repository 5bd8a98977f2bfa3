// The string table itself: every numbered text of the program, looked up by number.

#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

struct Entry {
  int number;
  const char* text;
};

// Ascending by number. Texts are Windows ANSI; bytes above 127 are written as escapes.
constexpr Entry kTexts[] = {
    // Month names (0 is the never-written placeholder) and the date qualifiers.
    {text_id::kMonthNames, "xxx"},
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
    {text_id::kFirstQualifier, "Bef"},
    {14, "Abt"},
    {15, "Aft"},
    // Information messages: ShowMessage (k) shows text text_id::kMessageBase + k.
    {text_id::kAlreadyHasParents, "The person already has parents"},
    {text_id::kAlreadyMarried, "The persons are already married"},
    {text_id::kSixMarriages, "The program can only handle 6 marriages"},
    {text_id::kWrongSex, "The person has the wrong sex"},
    {text_id::kCannotOpen, "The file cannot be opened"},
    {text_id::kNoName, "No name has been chosen, select 'Save As'"},
    {text_id::kNoAutoOpenFile, "The auto-open file does not exist"},
    {text_id::kChoosePerson, "You must first choose a person"},
    {text_id::kChooseSpouse, "You must first choose a spouse"},
    {text_id::kExportCompleted, "Export is now completed"},
    {text_id::kDatesConverted, "All dates are now converted"},
    {text_id::kNoDataFulfils, "No data fullfills the criteria"},
    {text_id::kNoBadData, "No bad data was found"},
    {text_id::kOnePrintoutWindow, "You can only open one printout-window at a time"},
    {text_id::kWriteToFileEnded, "Write to file has ended"},
    // Messages for damaged files and failed writes, which the program reports rather than
    // losing data.
    {text_id::kDamagedDatabase, "The file is damaged or is not a Talvikko database"},
    {text_id::kCannotWrite, "The file could not be written; the data have not been saved"},
    {text_id::kDamagedProfile, "The profile file is damaged; the installation values are used"},
    {text_id::kTooManyRecords, "The file has more than 16380 persons or families and cannot be imported"},
    {text_id::kReadStopped, "The file could not be read to the end; the data read so far are kept"},
    {text_id::kWriteIncomplete, "The file could not be written completely"},
    {text_id::kNoHelpFile, "The help file cannot be found"},
    {text_id::kMessageCaption, "Message"},
    // GEDCOM meanings of the free fields (code 1-7), the date-format list head, the reset
    // question and the default free-field labels.
    {49, "Cause of death"},
    {50, "Nationality"},
    {51, "Religion"},
    {52, "Social security number"},
    {53, "Telephone number"},
    {54, "Title"},
    {55, "Education"},
    {56, "    Free format"},
    {57, "All values will be set to installation values. Do you want to continue ?"},
    {58, "Reset of general setup values"},
    {text_id::kFirstFreeFieldLabel, "My choice 1 :"},
    {60, "My choice 2 :"},
    {61, "My choice 3 :"},
    {62, "Not used"},
    // Tree window captions by tree kind and the overview/detail menu item.
    {text_id::kAncestorTreeCaption, "Ancestortree"},
    {65, "Descendanttree"},
    {66, "Combinationtree"},
    {text_id::kOverview, "&Overview"},
    {text_id::kDetail, "&Detail"},
    // Statistics titles and the chart's axis label.
    {96, "Children pr. marriage"},
    {97, "Age at death for "},
    {98, "Month of birth for "},
    {99, "Month of death for "},
    {100, "all persons"},
    {101, "ancestors of "},
    {102, "descendants of "},
    {103, "Percent"},
    // Import gauge, person-list pop-up menus, spouse selection, family relations captions,
    // person dialog captions and questions, and the item marks of ItemText.
    {text_id::kImporting, "Importing..."},
    {text_id::kFirstSortChoice, "Sort by first name"},
    {114, "Sort by lastname"},
    {115, "Sort by reference"},
    {116, "Sort by date of birth"},
    {text_id::kMoveUp, "Move one step up"},
    {text_id::kMoveDown, "Move one step down"},
    {text_id::kNoneOfTheListed, "None of the listed"},
    {text_id::kAdoptiveFather, "Adoptive father"},
    {text_id::kAdoptiveMother, "Adoptive mother"},
    {text_id::kFatherStar, "Father *"},
    {text_id::kFather, "Father"},
    {text_id::kMotherStar, "Mother *"},
    {text_id::kMother, "Mother"},
    {text_id::kNoPersonSelected, "No person selected"},
    {text_id::kNewPerson, "New person"},
    {text_id::kEraseQuestion, "Do you want to erase ?"},
    {text_id::kErasureCaption, "Erasure !"},
    {text_id::kChristeningMark, "c"},
    {text_id::kBurialMark, "b "},
    {text_id::kSpouseMark, "s"},
    // Printout titles with their include suffixes, the page header and the person labels.
    {text_id::kTitleAllData, "All data for "},
    {text_id::kTitlePersonList, "Person-list for "},
    {text_id::kTitleWorksheets, "Worksheets for "},
    {text_id::kTitleMissingData, "List of missing data for "},
    {text_id::kTitleIndex, "Index for "},
    {text_id::kTitleDescendantSheet, "Descendant sheet for "},
    {text_id::kTitleBlankWorksheets, "10 blank worksheets"},
    {text_id::kTitleValidation, "Data-validation"},
    {text_id::kSuffixAncestors, "ancestors of "},
    {text_id::kSuffixDescendants, "descendants of "},
    {text_id::kSuffixAllPersons, "all persons"},
    {text_id::kPageNumber, "Page "},
    {text_id::kLabelSex, "Sex :"},
    {text_id::kMale, "Male"},
    {text_id::kFemale, "Female"},
    {text_id::kLabelBorn, "Born :"},
    {text_id::kLabelChristened, "Christened :"},
    {text_id::kLabelDeath, "Death :"},
    {text_id::kLabelBuried, "Buried :"},
    {text_id::kLabelMaidenName, "Maiden name :"},
    {text_id::kLabelOccupation, "Occupation :"},
    {text_id::kLabelReference, "Ref. :"},
    {text_id::kLabelSpouse, "Spouse :"},
    {text_id::kLabelMarried, "Married :"},
    {text_id::kLabelDivorced, "Divorced :"},
    {text_id::kLabelAddress, "Address :"},
    {text_id::kLabelNotes, "Notes :"},
    {text_id::kLabelFather, "Father :"},
    {text_id::kLabelMother, "Mother :"},
    {text_id::kLabelAdoptiveFather, "Adoptive father :"},
    {text_id::kLabelAdoptiveMother, "Adoptive mother :"},
    {text_id::kLabelTo, "to :"},
    {text_id::kLabelChildren, "Children :"},
    // Missing-data codes; birth and burial share "BD" and "BP" and differ by column.
    {192, "BD"},
    {193, "BP"},
    {194, "CD"},
    {195, "CP"},
    {196, "DD"},
    {197, "DP"},
    {198, "BD"},
    {199, "BP"},
    {200, "AD"},
    {201, "NO"},
    {202, "MN"},
    {203, "OC"},
    {204, "RF"},
    {205, "C1"},
    {206, "C2"},
    {207, "C3"},
    // Missing-data legend, two entries per line.
    {208, "BD = Birth Date"},
    {209, "AD = Address"},
    {210, "BP = Birth Place"},
    {211, "NO = Notes"},
    {212, "CD = Christening Date"},
    {213, "MN = Maiden Name"},
    {214, "CP = Christening Place"},
    {215, "OC = Occupation"},
    {216, "DD = Death Date"},
    {217, "RF = Reference"},
    {218, "DP = Death Place"},
    {219, "C1 = My choice 1"},
    {220, "BD = Burial Date"},
    {221, "C2 = My choice 2"},
    {222, "BP = Burial Place"},
    {223, "C3 = My choice 3"},
    // Person index headings and its warning.
    {224, "No."},
    {225, "Name"},
    {226, "Fath."},
    {227, "Moth."},
    {228, "Spouse(s)"},
    {229, "Children"},
    {230, "Warning : There was not enough space for all the children."},
    // Validation findings: person codes 1-7, then family codes 1-6.
    {231, "Error in date of birth :"},
    {232, "Error in date of christ. :"},
    {233, "Error in date of death :"},
    {234, "Error in date of burial :"},
    {235, "Error in the sequence of birth, christening, death and burial"},
    {236, "Very high age :"},
    {237, " years"},
    {238, "Error in the sequence of marriages"},
    {239, "The husband is not male"},
    {240, "The wife is not female"},
    {241, "Error in date of marriage :"},
    {242, "Error in date of divorce :"},
    {243, "Divorced before married"},
    {244, "Error in the sequence of children"},
    // Printed statistics chart and its legend.
    {245, "Percent"},
    {246, " %"},
    {247, "Data is based upon "},
    {248, " marriages"},
    {249, " persons"},
    // Printout information dialog.
    {text_id::kInfoConsistsOf, "The printout consists of appx. "},
    {text_id::kInfoPages, " page(s)"},
    {text_id::kInfoCovers, " and covers "},
    {text_id::kInfoPersons, " persons"},
    {text_id::kInfoPreviewLimit, "Only the first 25 pages will be shown on the screen."},
    {text_id::kValidationJob, "Validation"},
    // Tree setup captions by tree kind.
    {text_id::kAncestorTreeSetupCaption, "Setup of ancestor tree"},
    {257, "Setup of descendant tree"},
    {258, "Setup of combination tree"},
    // Files.
    {300, "This file already exists. Do you want to replace it ?"},
    {301, "Replace file"},
    // GEDCOM import.
    {text_id::kUnreadableEncoding, "The file is written in a character encoding that cannot be read (such as UTF-32); nothing has been imported"},
    {text_id::kNotGedcom, "The file is not a GEDCOM file: it does not begin with a \"0 HEAD\" line; nothing has been imported"},
    {text_id::kCutTo, "   [cut to "},
    {text_id::kCutCharacters, " characters]"},
    {text_id::kCharactersReplaced, "Characters that a record cannot hold were replaced by their base letters or \"?\": "},
    // The family relations dialog.
    {text_id::kLinkMakesOwnAncestor, "That link would make a person his or her own ancestor"},
    // A tree cut to the most boxes a tree holds: the start, the number of boxes, the middle,
    // the generations shown, the end.
    {text_id::kTreeTooLarge, "The whole tree would need more than "},
    {text_id::kTreeShownWith, " boxes, so it is shown with "},
    {text_id::kTreeGenerations, " generations."},
    // The printouts: a text file or the PDF file of a print job that could not be written.
    {text_id::kTextFileNotCreated, "The text file cannot be created"},
    {text_id::kTextFileNotWritten, "The text file could not be written completely"},
    {text_id::kPdfNotWritten, "The printout could not be written to the file "},
    // The gauge of the date conversion.
    {400, "Converting dates..."},
    // The installer.
    {420, "Link failed"},
    {421, "Note"},
    {422, "Command rejected"},
    {423, "Error"},
    {424, "Talvikko is now installed"},
    {425, "Installation"},
    {426, "The folder cannot be created; Talvikko has not been installed:"},
    {427, "The file cannot be copied; Talvikko has not been installed:"},
    {428, "The folder cannot be read; Talvikko has not been installed:"},
    // The data validation's finding for links that make a person his own ancestor.
    {440, "Is his/her own ancestor"},
    // A printed tree whose pages cannot all be numbered: the start, the pages kept, the end.
    {text_id::kTreePagesCut, "The tree needs more pages than can be numbered, so only its first "},
    {text_id::kTreePagesShown, " pages are shown and printed."},
    // The page grid of a printed tree as screen readers tell it: "Pages: 6, across: 3, down: 2".
    {text_id::kTreePageCount, "Pages: "},
    {text_id::kTreePagesAcross, ", across: "},
    {text_id::kTreePagesDown, ", down: "},
    {text_id::kDiscardPersonChanges, "The changes to this person have not been stored. Do you want to discard them ?"},
    {text_id::kDiscardPersonCaption, "Person data"},
    {text_id::kDiscardMarriageChanges, "The marriage data have not been stored. Do you want to discard them ?"},
    {text_id::kDiscardMarriageCaption, "Marriage data"},
    {text_id::kDiscardSourceChanges, "The source has not been stored. Do you want to discard it ?"},
    {text_id::kDiscardSourceCaption, "Source"},
};

// Strictly ascending numbers: sorted for the binary search, and no number given twice.
static_assert(std::adjacent_find(std::begin(kTexts), std::end(kTexts), [](const Entry& a, const Entry& b) {
                return a.number >= b.number;
              }) == std::end(kTexts));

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
