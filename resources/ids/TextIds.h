#pragma once
// The numbers of the string-table texts: the one home of each number, used by the string
// table, the code that loads a text and the tests that expect it.

namespace talvikko::text_id {

// Month names: text kMonthNames + m is month m (1-12); text 0 is the never-written placeholder.
inline constexpr int kMonthNames = 0;
// The date qualifiers "Bef", "Abt" and "Aft", in this order.
inline constexpr int kFirstQualifier = 13;

// Information messages: ShowMessage (k) shows text kMessageBase + k.
inline constexpr int kMessageBase = 15;
inline constexpr int kAlreadyHasParents = 16;
inline constexpr int kAlreadyMarried = 17;
inline constexpr int kSixMarriages = 18;
inline constexpr int kWrongSex = 19;
inline constexpr int kCannotOpen = 20;
inline constexpr int kNoName = 21;
inline constexpr int kNoAutoOpenFile = 22;
inline constexpr int kChoosePerson = 23;
inline constexpr int kChooseSpouse = 24;
inline constexpr int kExportCompleted = 25;
inline constexpr int kDatesConverted = 26;
inline constexpr int kNoDataFulfils = 27;
inline constexpr int kNoBadData = 28;
inline constexpr int kOnePrintoutWindow = 29;
inline constexpr int kWriteToFileEnded = 30;
// Messages for files the program refuses or cannot complete.
inline constexpr int kDamagedDatabase = 31;
inline constexpr int kCannotWrite = 32;
inline constexpr int kDamagedProfile = 33;
inline constexpr int kTooManyRecords = 34;
inline constexpr int kReadStopped = 35;
inline constexpr int kWriteIncomplete = 36;
inline constexpr int kNoHelpFile = 37;
// The caption of every information message.
inline constexpr int kMessageCaption = 48;

// The default labels of the three free fields: text kFirstFreeFieldLabel + field - 1.
inline constexpr int kFirstFreeFieldLabel = 59;

// Tree window captions by tree kind (kAncestorTreeCaption + kind - 1) and the menu item that
// switches between overview and detail.
inline constexpr int kAncestorTreeCaption = 64;
inline constexpr int kOverview = 67;
inline constexpr int kDetail = 68;

// The import gauge.
inline constexpr int kImporting = 112;
// The sort choices of the person lists' pop-up menus, "Sort by first name" and the three after.
inline constexpr int kFirstSortChoice = 113;
inline constexpr int kMoveUp = 117;
inline constexpr int kMoveDown = 118;
// The last row of the spouse selection.
inline constexpr int kNoneOfTheListed = 119;
// Captions of the family relations dialog's parent fields; a star tells that adoptive parents
// are recorded.
inline constexpr int kAdoptiveFather = 120;
inline constexpr int kAdoptiveMother = 121;
inline constexpr int kFatherStar = 122;
inline constexpr int kFather = 123;
inline constexpr int kMotherStar = 124;
inline constexpr int kMother = 125;
// Captions and the erasure question of the person data dialog.
inline constexpr int kNoPersonSelected = 126;
inline constexpr int kNewPerson = 127;
inline constexpr int kEraseQuestion = 128;
inline constexpr int kErasureCaption = 129;
// The item marks of a person's christening, burial and spouse data.
inline constexpr int kChristeningMark = 130;
inline constexpr int kBurialMark = 131;
inline constexpr int kSpouseMark = 132;

// Tree setup captions by tree kind: kAncestorTreeSetupCaption + kind - 1.
inline constexpr int kAncestorTreeSetupCaption = 256;

// Saving over a file that exists: the question shown under the file's name, and its caption.
inline constexpr int kReplaceFile = 300;
inline constexpr int kReplaceFileCaption = 301;

// A tree cut to the box bound: kTreeTooLarge, the bound, kTreeShownWith, the generations
// shown, kTreeGenerations.
inline constexpr int kTreeTooLarge = 360;
inline constexpr int kTreeShownWith = 361;
inline constexpr int kTreeGenerations = 362;

// Statistic titles: "Children pr. marriage"; for the person statistics their start text
// (kAgeAtDeathTitle + kind - 2) and the scope (kAllPersonsScope + scope - 1), after which
// the ancestor and descendant scopes name the person.
inline constexpr int kChildrenPerMarriageTitle = 96;
inline constexpr int kAgeAtDeathTitle = 97;
inline constexpr int kAllPersonsScope = 100;
// The heading of the statistics window's scale.
inline constexpr int kStatisticsPercent = 103;

// The findings of the data validation, as the validation listing prints them.
inline constexpr int kBirthDateError = 231;
inline constexpr int kChristeningDateError = 232;
inline constexpr int kDeathDateError = 233;
inline constexpr int kBurialDateError = 234;
inline constexpr int kEventSequenceError = 235;
inline constexpr int kVeryHighAge = 236;
inline constexpr int kYears = 237;
inline constexpr int kMarriageSequenceError = 238;
inline constexpr int kHusbandNotMale = 239;
inline constexpr int kWifeNotFemale = 240;
inline constexpr int kMarriageDateError = 241;
inline constexpr int kDivorceDateError = 242;
inline constexpr int kDivorcedBeforeMarried = 243;
inline constexpr int kChildrenSequenceError = 244;
inline constexpr int kOwnAncestor = 440;

// The printed statistics chart: its scale heading, the unit of the legend's values and the
// base count line ("Data is based upon ", the count, " marriages" or " persons").
inline constexpr int kChartPercent = 245;
inline constexpr int kPercentSign = 246;
inline constexpr int kBasedUpon = 247;
inline constexpr int kMarriagesCounted = 248;
inline constexpr int kPersonsCounted = 249;

// The installer's messages and their captions.
inline constexpr int kLinkFailed = 420, kLinkFailedCaption = 421;
inline constexpr int kCommandRejected = 422, kErrorCaption = 423;
inline constexpr int kInstalled = 424, kInstalledCaption = 425;
inline constexpr int kCannotMakeFolder = 426, kCannotCopyFile = 427, kCannotReadFolder = 428;

// The free fields' GEDCOM meanings, the date format lists and the reset of the general setup.
inline constexpr int kFirstTagMeaning = 49;  // 49-55: "Cause of death" ... "Education", meanings 1-7
inline constexpr int kFreeFormatLine = 56;   // "    Free format", the first line of a format list
inline constexpr int kResetQuestion = 57;
inline constexpr int kResetCaption = 58;
inline constexpr int kTagNotUsed = 62;       // meaning 0
// The gauge of the date conversion.
inline constexpr int kConvertingDates = 400;

// A printed tree cut to the pages that can be numbered: kTreePagesCut, the pages kept,
// kTreePagesShown.
inline constexpr int kTreePagesCut = 460;
inline constexpr int kTreePagesShown = 461;
// The page grid of a printed tree told to screen readers: kTreePageCount, the pages,
// kTreePagesAcross, the pages across, kTreePagesDown, the pages down.
inline constexpr int kTreePageCount = 462;
inline constexpr int kTreePagesAcross = 463;
inline constexpr int kTreePagesDown = 464;

// GEDCOM import: files refused before anything is replaced, and the words after a line of the
// result list whose value was cut to its field.
inline constexpr int kUnreadableEncoding = 320;
inline constexpr int kNotGedcom = 321;
inline constexpr int kCutTo = 322;
inline constexpr int kCutCharacters = 323;
// An edit field that replaced characters of a paste a record cannot hold; the count follows.
inline constexpr int kCharactersReplaced = 324;

// The printouts: the starts of the printout titles and the persons they cover.
inline constexpr int kTitleAllData = 144, kTitlePersonList = 145, kTitleWorksheets = 146,
                     kTitleMissingData = 147, kTitleIndex = 148, kTitleDescendantSheet = 149,
                     kTitleBlankWorksheets = 150, kTitleValidation = 151;
inline constexpr int kSuffixAncestors = 152, kSuffixDescendants = 153, kSuffixAllPersons = 154;
inline constexpr int kPageNumber = 155;
// The labels of the person printouts.
inline constexpr int kLabelSex = 156, kMale = 157, kFemale = 158, kLabelBorn = 159, kLabelChristened = 160,
                     kLabelDeath = 161, kLabelBuried = 162, kLabelMaidenName = 163, kLabelOccupation = 164,
                     kLabelReference = 165, kLabelSpouse = 166, kLabelMarried = 167, kLabelDivorced = 168,
                     kLabelAddress = 169, kLabelNotes = 170, kLabelFather = 171, kLabelMother = 172,
                     kLabelAdoptiveFather = 173, kLabelAdoptiveMother = 174, kLabelTo = 175,
                     kLabelChildren = 176;
// The missing-data list: the code of the n-th datum tested (kMissingDataCodes + n - 1) and the
// legend, two entries a line (kMissingDataLegend + 2 x line, and the one after it).
inline constexpr int kMissingDataCodes = 192;
inline constexpr int kMissingDataLegend = 208;
// The person index: its six column headings from "No." on, and the warning for children left out.
inline constexpr int kIndexHeadings = 224;
inline constexpr int kChildrenWarning = 230;
// The printout window's information and the print job of the validation listing.
inline constexpr int kInfoConsistsOf = 250, kInfoPages = 251, kInfoCovers = 252, kInfoPersons = 253,
                     kInfoPreviewLimit = 254, kValidationJob = 255;
// The text file or the PDF file of a printout could not be written.
inline constexpr int kTextFileNotCreated = 380, kTextFileNotWritten = 381, kPdfNotWritten = 382;

// A link in the family relations dialog that would make a person his or her own ancestor.
inline constexpr int kLinkMakesOwnAncestor = 340;

// Escape in the person dialog after the shown person's data were changed: the question, and
// its caption.
inline constexpr int kDiscardPersonChanges = 480, kDiscardPersonCaption = 481;
// The same in the marriage data dialog, for Escape and its close box.
inline constexpr int kDiscardMarriageChanges = 482, kDiscardMarriageCaption = 483;
// And in the source dialog.
inline constexpr int kDiscardSourceChanges = 484, kDiscardSourceCaption = 485;

}  // namespace talvikko::text_id
