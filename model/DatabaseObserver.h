#pragma once
// How views learn of changes to a database: observers hear that it was replaced (New, Open,
// Import), that its records changed through the model's operations, and that its file name
// changed. A change tells them once it is complete; a ChangeBatch holds the news until its
// end and then tells each kind once, replaced before changed before named.

#include <functional>
#include <vector>

namespace talvikko {

struct Database;

class DatabaseObserver {
 public:
  virtual ~DatabaseObserver() = default;
  virtual void DatabaseReplaced() {}
  virtual void DataChanged() {}
  virtual void FileNamed() {}
};

// The observers of one database. They belong to the database object, not to its contents:
// assigning another database's contents keeps them.
class DatabaseObservers {
 public:
  DatabaseObservers() = default;
  DatabaseObservers(const DatabaseObservers&) {}
  DatabaseObservers& operator=(const DatabaseObservers&) { return *this; }

  void Add(DatabaseObserver& observer);
  void Remove(DatabaseObserver& observer);

  void Replaced() { Tell(kReplaced); }
  void Changed() { Tell(kChanged); }
  void Named() { Tell(kNamed); }

 private:
  friend class ChangeBatch;
  enum News : unsigned { kReplaced = 1, kChanged = 2, kNamed = 4 };
  void Tell(unsigned news);
  void Deliver(unsigned news);

  std::vector<DatabaseObserver*> observers_;
  int batchDepth_ = 0;
  unsigned held_ = 0;
};

// Holds the news of the changes made while it lives and tells them at its end.
class ChangeBatch {
 public:
  explicit ChangeBatch(DatabaseObservers& observers);
  ~ChangeBatch();
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

 private:
  DatabaseObservers& observers_;
};

// An observer that calls functions, registered for as long as it lives.
class DatabaseWatch final : public DatabaseObserver {
 public:
  struct Handlers {
    std::function<void()> replaced, changed, named;
  };
  DatabaseWatch(DatabaseObservers& observers, Handlers handlers);
  ~DatabaseWatch() override;
  DatabaseWatch(const DatabaseWatch&) = delete;
  DatabaseWatch& operator=(const DatabaseWatch&) = delete;

  void DatabaseReplaced() override;
  void DataChanged() override;
  void FileNamed() override;

 private:
  DatabaseObservers& observers_;
  Handlers handlers_;
};

}  // namespace talvikko
