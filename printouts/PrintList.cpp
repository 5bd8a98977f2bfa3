/*
 * Keeps a printout's persons as numbers and turns a number into a person only when asked.
 * DropErased and PersonAt both go through Lookup, so they agree on who still exists.
 */
#include "printouts/PrintList.h"

#include <algorithm>

#include "model/Database.h"
#include "model/Person.h"

namespace talvikko {

PersonPrintList::PersonPrintList(const Database& db) : db_(db) {}

PersonPrintList::~PersonPrintList() = default;

void PersonPrintList::AddBlankPerson(int times) {
  if (!blank_) {
    blank_ = std::make_unique<Person>(kBlankPersonNumber);
    blank_->Slot(kSlotName).Set(" ");
  }
  for (int i = 0; i < times; ++i) Add(kBlankPersonNumber);
}

void PersonPrintList::DropErased() {
  std::erase_if(numbers_, [this](int16_t number) { return Lookup(number) == nullptr; });
}

const Person* PersonPrintList::Lookup(int16_t number) const {
  // Tested before the database, which does not hold the blank person; DropErased would otherwise
  // remove it.
  if (blank_ && number == kBlankPersonNumber) return blank_.get();
  return LivePersonByNumber(db_, number);
}

const Person* PersonPrintList::PersonAt(int item) const {
  if (item < 1 || item > count()) return nullptr;
  return Lookup(NumberAt(item));
}

}  // namespace talvikko
