/*
 * Rewrites stored dates from one format into another, first the persons' event dates, then the
 * families' marriage and divorce dates. Start opens one change batch and walks until a date does
 * not fit the old format; the walk then stops there, with its position kept in the members. Accept
 * leaves that date as it is and goes on behind it, while FixedOk stores a new text and checks the
 * same date again. Both do nothing unless the walk is stopped, and the batch stays open until End.
 */
#include "dates/DateConversion.h"

#include "model/Changes.h"
#include "model/EventRecord.h"
#include "model/Family.h"
#include "model/Person.h"

namespace talvikko {
namespace {

constexpr int kMarriage = 1;
constexpr int kDivorce = 2;
constexpr int kLastFamilyDate = kDivorce;

// A position holding a deleted record stands for no one: it has no dates to walk over.
bool HasDates(const Person& person) { return !person.IsPlaceholder(); }
bool HasDates(const Family& family) { return !family.IsPlaceholder(); }

}  // namespace

DateConversion::State DateConversion::Start(int inFormat, int outFormat) {
  if (state_ != State::kBeforeStart) return state_;
  // CheckDate leaves both formats alone, so setting them once serves the whole run.
  check_.inFormat = static_cast<int16_t>(inFormat);
  check_.outFormat = static_cast<int16_t>(outFormat);
  batch_.emplace(db_.observers);
  db_.MarkChanged();
  personsPhase_ = true;
  personPosition_ = familyPosition_ = 0;
  datePosition_ = 1;
  if (db_.persons.count() == 0) return End(State::kEnded);
  return Walk();
}

DateConversion::State DateConversion::Accept() {
  if (state_ != State::kStopped) return state_;
  if (personsPhase_) {
    // After the burial date the next person follows; after the last person the walk turns
    // to the families.
    if (++datePosition_ > kBurial) {
      datePosition_ = 1;
      ++personPosition_;
    }
  } else if (++datePosition_ > kLastFamilyDate) {
    datePosition_ = 1;
    if (++familyPosition_ >= db_.families.count()) return End(State::kEnded);
  }
  return Walk();
}

DateConversion::State DateConversion::FixedOk(std::string_view text) {
  if (state_ != State::kStopped) return state_;
  // The new text is read in the old format like a stored one; if it does not fit either, the walk
  // stops at this date again.
  SetCurrentDate(text.substr(0, EventRecord::kDateSize - 1));
  return Walk();
}

std::string_view DateConversion::StoppedDate() const {
  return state_ == State::kStopped ? CurrentDate() : std::string_view();
}

DateConversion::State DateConversion::Walk() {
  const int persons = db_.persons.count();
  if (personsPhase_) {
    // The positions are members, and the date goes back to 1 only on moving to the next record:
    // after FixedOk at a person's date 2, the walk resumes at date 2.
    for (; personPosition_ < persons; ++personPosition_, datePosition_ = 1) {
      if (HasDates(db_.persons.At(static_cast<std::size_t>(personPosition_)))) {
        for (; datePosition_ <= kBurial; ++datePosition_)
          if (!ConvertCurrentDate()) return state_ = State::kStopped;
      }
      Report(personPosition_ + 1);
    }
    personsPhase_ = false;
    datePosition_ = 1;
  }
  for (; familyPosition_ < db_.families.count(); ++familyPosition_, datePosition_ = 1) {
    if (HasDates(db_.families.At(static_cast<std::size_t>(familyPosition_)))) {
      for (; datePosition_ <= kLastFamilyDate; ++datePosition_)
        if (!ConvertCurrentDate()) return state_ = State::kStopped;
    }
    // Families count on from the persons: with 100 persons and 40 families, the third family
    // reports 103 of 140.
    Report(persons + familyPosition_ + 1);
  }
  return End(State::kCompleted);
}

DateConversion::State DateConversion::End(State state) {
  state_ = state;
  batch_.reset();
  return state_;
}

std::string_view DateConversion::CurrentDate() const {
  if (personsPhase_) return db_.persons.At(static_cast<std::size_t>(personPosition_)).Event(datePosition_).date();
  const Family& family = db_.families.At(static_cast<std::size_t>(familyPosition_));
  return datePosition_ == kMarriage ? family.marriage().date() : family.divorceDate();
}

void DateConversion::SetCurrentDate(std::string_view text) {
  if (personsPhase_) {
    SetPersonField(db_, db_.persons.At(static_cast<std::size_t>(personPosition_)), field::kEventDate + datePosition_,
                   text);
  } else {
    SetFamilyField(db_, db_.families.At(static_cast<std::size_t>(familyPosition_)),
                   datePosition_ == kMarriage ? familyfield::kMarriageDate : familyfield::kDivorceDate, text);
  }
}

bool DateConversion::ConvertCurrentDate() {
  const std::string_view date = CurrentDate();
  check_.text.assign(date);
  if (!CheckDate(check_, rules_)) return false;
  // Empty and already normalized dates come back unchanged and are not written.
  if (check_.result != date) SetCurrentDate(check_.result);
  return true;
}

void DateConversion::Report(int done) const {
  if (progress_) progress_(done, db_.persons.count() + db_.families.count());
}

}  // namespace talvikko
