#pragma once
// The items a printout prints, one after another: persons for the person printouts, the
// findings for the validation listing. The print engine only counts them; each layout reads
// the kind of list it prints.

#include <cstdint>
#include <memory>
#include <vector>

namespace talvikko {

struct Database;
class Person;

class PrintList {
 public:
  virtual ~PrintList() = default;
  virtual int count() const = 0;
};

// Persons in print order, held by number so that a person erased while the printout is open
// is never read again. The blank person of the ten blank worksheets is not in PersonList; the
// list holds it for as long as it refers to it. A person may be listed more than once.
class PersonPrintList final : public PrintList {
 public:
  // The number the blank worksheet person carries.
  static constexpr int16_t kBlankPersonNumber = 32767;

  explicit PersonPrintList(const Database& db);
  ~PersonPrintList() override;

  int count() const override { return static_cast<int>(numbers_.size()); }
  void Add(int16_t personNumber) { numbers_.push_back(personNumber); }
  // The blank person (name " ", male, nothing else), listed `times` times.
  void AddBlankPerson(int times);
  void Clear() { numbers_.clear(); }
  // Leaves out the persons that have been erased since they were listed.
  void DropErased();

  // Item 1..count; none for an item out of range or a person that no longer exists.
  const Person* PersonAt(int item) const;
  int16_t NumberAt(int item) const { return numbers_.at(static_cast<std::size_t>(item - 1)); }

 private:
  const Person* Lookup(int16_t number) const;

  const Database& db_;
  std::vector<int16_t> numbers_;
  std::unique_ptr<Person> blank_;
};

}  // namespace talvikko
