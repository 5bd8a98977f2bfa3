#pragma once
// Persons and families that a test adds to a database, numbered in the order they come.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/Database.h"
#include "model/FieldValue.h"
#include "model/Links.h"
#include "model/Person.h"
#include "tests/support/Records.h"

namespace talvikko::test {

class FamilyBuilder {
 public:
  explicit FamilyBuilder(Database& db) : db_(db) {}

  // The new person's number.
  int AddPerson(std::string_view name, bool male = true) { return AppendPerson(db_, name, male).number(); }
  // With a reference and a date of birth, as the pickers and sorted lists show them.
  int AddPerson(std::string_view name, std::string_view reference, std::string_view birth, bool male = true) {
    const int person = AddPerson(name, male);
    Set(person, field::kSlot + kSlotReference, reference);
    Set(person, field::kEventDate + kBirth, birth);
    return person;
  }

  // A datum of a person (a field code of SetPersonField), set through the person's setter.
  void Set(int person, int code, FieldValue value) { EXPECT_TRUE(SetPersonField(P(person), code, value)) << code; }

  // A family of the husband and the wife (0 = none) with the children in order. The spouses
  // are taken as they are, also of the wrong sex, as a file may hold them.
  int AddFamily(int husband, int wife, const std::vector<int>& children = {}) {
    Family& family = AppendFamily(db_);
    const int16_t number = family.number();
    family.SetHusbandNumber(static_cast<int16_t>(husband));
    family.SetWifeNumber(static_cast<int16_t>(wife));
    for (int spouse : {husband, wife}) {
      if (spouse != 0) AddMarriage(P(spouse), number);
    }
    for (int child : children) EXPECT_TRUE(AddChild(P(child), family));
    return number;
  }
  // The same for the persons at hand (nullptr = none).
  Family& AddFamily(Person* husband, Person* wife, std::initializer_list<Person*> children = {}) {
    std::vector<int> numbers;
    for (Person* child : children) numbers.push_back(child->number());
    return F(AddFamily(husband ? husband->number() : 0, wife ? wife->number() : 0, numbers));
  }

  Person& P(int number) { return *PersonByNumber(db_, number); }
  Family& F(int number) { return *FamilyByNumber(db_, number); }

  // A son and a daughter in each of the generations, every pair the children of the pair of
  // the generation before: the same few ancestors recur on every line, as in royal houses,
  // so the ancestor tree of the youngest son (and the descendant tree of the oldest) doubles
  // with each generation, 2^g - 1 boxes for g generations. Index 0 is the youngest.
  struct Recurring {
    std::vector<int> sons, daughters;
  };
  Recurring RecurringLine(int generations) {
    Recurring line;
    for (int g = 0; g < generations; ++g) {
      line.sons.push_back(AddPerson("Son " + std::to_string(g)));
      line.daughters.push_back(AddPerson("Daughter " + std::to_string(g), false));
      if (g > 0) AddFamily(line.sons[g], line.daughters[g], {line.sons[g - 1], line.daughters[g - 1]});
    }
    return line;
  }

 private:
  Database& db_;
};

}  // namespace talvikko::test
