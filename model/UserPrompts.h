#pragma once
// What the records and the file commands need to tell or ask the user. The windows
// implement it through the modal seam; core tests implement it with scripted answers.

#include <optional>
#include <string>
#include <string_view>

namespace talvikko {

class Family;

// The answers to the save question.
enum class SaveAnswer { kYes, kNo, kCancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  virtual void Beep() = 0;
  // The numbered information message k: text 15 + k, caption "Message"; beep first if asked.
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

// Message numbers for ShowMessage (text 15 + k).
namespace msg {
inline constexpr int kAlreadyHasParents = 1;
inline constexpr int kAlreadyMarried = 2;
inline constexpr int kSixMarriages = 3;
inline constexpr int kWrongSex = 4;
inline constexpr int kCannotOpen = 5;
inline constexpr int kNoName = 6;
inline constexpr int kNoAutoOpenFile = 7;
inline constexpr int kChoosePerson = 8;
inline constexpr int kChooseSpouse = 9;
inline constexpr int kExportCompleted = 10;
inline constexpr int kDatesConverted = 11;
inline constexpr int kNoDataFulfils = 12;
inline constexpr int kNoBadData = 13;
inline constexpr int kOnePrintoutWindow = 14;
inline constexpr int kWriteToFileEnded = 15;
// Messages this program adds for files it refuses or cannot complete.
inline constexpr int kDamagedDatabase = 16;     // text 31
inline constexpr int kCannotWrite = 17;         // text 32
inline constexpr int kDamagedProfile = 18;      // text 33
inline constexpr int kTooManyRecords = 19;      // text 34
inline constexpr int kReadStopped = 20;         // text 35
inline constexpr int kWriteIncomplete = 21;     // text 36
inline constexpr int kNoHelpFile = 22;          // text 37
}  // namespace msg

}  // namespace talvikko
