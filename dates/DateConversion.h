#pragma once
// The conversion of every date of the database from one date format into another: the
// persons' birth, christening, death and burial dates in list order, then each family's
// marriage and divorce dates. A date that fits the old format is rewritten in the new one; a
// date that does not fit stops the walk, which goes on when the user keeps the date as it is
// (Accept) or stores a corrected text (FixedOk). Dates change only through the model's field
// operations, and nothing is changed but the dates walked over. The database's observers hear
// of the conversion once, when it is over or the conversion is left.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "dates/DateCheck.h"
#include "model/Database.h"

namespace talvikko {

class DateConversion {
 public:
  enum class State {
    kBeforeStart,
    kStopped,    // a date does not fit the old format and waits for Accept or FixedOk
    kCompleted,  // every date was walked over: the completion message follows
    kEnded,      // over without the message: no persons, or Accept at the very last date
  };

  // After each record walked over: how many of the persons and families together are done.
  using Progress = std::function<void(int done, int total)>;

  DateConversion(Database& db, const DateRules& rules) : db_(db), rules_(rules) {}

  // Once: marks the data changed and walks from the first person's birth date. inFormat is
  // the format the dates are in (0-7; with the free format every date fits unchanged),
  // outFormat the one they get (1-7).
  State Start(int inFormat, int outFormat);
  // At a stop: the date keeps its text and the walk goes on with the next date.
  State Accept();
  // At a stop: the text (as much of it as a date holds) becomes the date, unchanged, and the
  // walk goes on from that date, so it is converted if it now fits and stops again if not.
  State FixedOk(std::string_view text);
  // Accept and FixedOk do nothing but at a stop, and Start only once: each gives the state
  // as it was.

  State state() const { return state_; }
  // At a stop, the date that does not fit.
  std::string_view StoppedDate() const;

  void SetProgress(Progress progress) { progress_ = std::move(progress); }

 private:
  State Walk();
  // The state the walk ended in; the news of the changes goes out once it is over.
  State End(State state);
  // The date at the current position, and setting it.
  std::string_view CurrentDate() const;
  void SetCurrentDate(std::string_view text);
  // Checks the current date; false when it does not fit, else it is stored converted.
  bool ConvertCurrentDate();
  void Report(int done) const;

  Database& db_;
  const DateRules& rules_;
  DateCheck check_;
  Progress progress_;
  // From Start until the walk is over or the conversion is left.
  std::optional<ChangeBatch> batch_;
  State state_ = State::kBeforeStart;
  bool personsPhase_ = true;
  // 0-based positions in PersonList and FamilyList; the date position is 1 birth ... 4 burial
  // of a person, 1 marriage and 2 divorce of a family.
  int personPosition_ = 0;
  int familyPosition_ = 0;
  int datePosition_ = 1;
};

}  // namespace talvikko
