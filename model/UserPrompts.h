#pragma once
// What the records and the file commands need to tell or ask the user. The windows
// implement it through the modal seam; core tests implement it with scripted answers.

#include <optional>
#include <string>
#include <string_view>

#include "resources/ids/TextIds.h"

namespace talvikko {

class Family;

// The answers to the save question.
enum class SaveAnswer { kYes, kNo, kCancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  virtual void Beep() = 0;
  // The numbered information message k (see msg below), caption "Message"; beep first if asked.
  virtual void ShowMessage(int k, bool beep) = 0;
  // The use-marriage question for a family: true when the user answers that it is the
  // marriage meant.
  virtual bool UseMarriage(const Family& family) = 0;
  // The file-open and file-save dialogs: the chosen path, or none when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(std::string_view pattern) = 0;
  virtual std::optional<std::string> ChooseFileToSave(std::string_view pattern, std::string_view initial) = 0;
  // The save question (SAVEQUESTION): "&Yes", "&No", or "&Cancel" (also Escape and the close
  // box), which stops the command that asked.
  virtual SaveAnswer AskSaveChanges() = 0;
};

// Message numbers for ShowMessage: message k shows text text_id::kMessageBase + k.
namespace msg {
inline constexpr int kAlreadyHasParents = text_id::kAlreadyHasParents - text_id::kMessageBase;
inline constexpr int kAlreadyMarried = text_id::kAlreadyMarried - text_id::kMessageBase;
inline constexpr int kSixMarriages = text_id::kSixMarriages - text_id::kMessageBase;
inline constexpr int kWrongSex = text_id::kWrongSex - text_id::kMessageBase;
inline constexpr int kCannotOpen = text_id::kCannotOpen - text_id::kMessageBase;
inline constexpr int kNoName = text_id::kNoName - text_id::kMessageBase;
inline constexpr int kNoAutoOpenFile = text_id::kNoAutoOpenFile - text_id::kMessageBase;
inline constexpr int kChoosePerson = text_id::kChoosePerson - text_id::kMessageBase;
inline constexpr int kChooseSpouse = text_id::kChooseSpouse - text_id::kMessageBase;
inline constexpr int kExportCompleted = text_id::kExportCompleted - text_id::kMessageBase;
inline constexpr int kDatesConverted = text_id::kDatesConverted - text_id::kMessageBase;
inline constexpr int kNoDataFulfils = text_id::kNoDataFulfils - text_id::kMessageBase;
inline constexpr int kNoBadData = text_id::kNoBadData - text_id::kMessageBase;
inline constexpr int kOnePrintoutWindow = text_id::kOnePrintoutWindow - text_id::kMessageBase;
inline constexpr int kWriteToFileEnded = text_id::kWriteToFileEnded - text_id::kMessageBase;
inline constexpr int kDamagedDatabase = text_id::kDamagedDatabase - text_id::kMessageBase;
inline constexpr int kCannotWrite = text_id::kCannotWrite - text_id::kMessageBase;
inline constexpr int kDamagedProfile = text_id::kDamagedProfile - text_id::kMessageBase;
inline constexpr int kTooManyRecords = text_id::kTooManyRecords - text_id::kMessageBase;
inline constexpr int kReadStopped = text_id::kReadStopped - text_id::kMessageBase;
inline constexpr int kWriteIncomplete = text_id::kWriteIncomplete - text_id::kMessageBase;
inline constexpr int kNoHelpFile = text_id::kNoHelpFile - text_id::kMessageBase;
inline constexpr int kLinkMakesOwnAncestor = text_id::kLinkMakesOwnAncestor - text_id::kMessageBase;
inline constexpr int kUnreadableEncoding = text_id::kUnreadableEncoding - text_id::kMessageBase;
inline constexpr int kNotGedcom = text_id::kNotGedcom - text_id::kMessageBase;
}  // namespace msg

}  // namespace talvikko
