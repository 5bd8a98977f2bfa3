/*
 * Keeps a list of observer pointers and passes news to them as bit flags. Outside a batch Tell
 * delivers at once; inside one the flags gather in held_ and the destructor of the outermost
 * ChangeBatch delivers them. Ten changes in a batch thus reach each observer as one call.
 */
#include "model/DatabaseObserver.h"

#include <algorithm>

namespace talvikko {

void DatabaseObservers::Add(DatabaseObserver& observer) { observers_.push_back(&observer); }

void DatabaseObservers::Remove(DatabaseObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void DatabaseObservers::Tell(unsigned news) {
  if (batchDepth_ > 0) {
    held_ |= news;
  } else {
    Deliver(news);
  }
}

void DatabaseObservers::Deliver(unsigned news) {
  for (const News kind : {kReplaced, kChanged, kNamed}) {
    if (!(news & kind)) continue;
    // A handler may close a window and so remove observers: each one still registered hears.
    const std::vector<DatabaseObserver*> now = observers_;
    for (DatabaseObserver* observer : now) {
      // The pointer is looked up before it is used, because an earlier handler may have destroyed
      // that observer. One added by a handler first hears the next kind.
      if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) continue;
      if (kind == kReplaced) observer->DatabaseReplaced();
      if (kind == kChanged) observer->DataChanged();
      if (kind == kNamed) observer->FileNamed();
    }
  }
}

ChangeBatch::ChangeBatch(DatabaseObservers& observers) : observers_(observers) { ++observers_.batchDepth_; }

ChangeBatch::~ChangeBatch() {
  if (--observers_.batchDepth_ > 0) return;
  const unsigned held = observers_.held_;
  // Emptied before delivery, so that a batch opened by a handler does not tell the old news again.
  observers_.held_ = 0;
  observers_.Deliver(held);
}

DatabaseWatch::DatabaseWatch(DatabaseObservers& observers, Handlers handlers)
    : observers_(observers), handlers_(std::move(handlers)) {
  observers_.Add(*this);
}

DatabaseWatch::~DatabaseWatch() { observers_.Remove(*this); }

void DatabaseWatch::DatabaseReplaced() {
  if (handlers_.replaced) handlers_.replaced();
}
void DatabaseWatch::DataChanged() {
  if (handlers_.changed) handlers_.changed();
}
void DatabaseWatch::FileNamed() {
  if (handlers_.named) handlers_.named();
}

}  // namespace talvikko
