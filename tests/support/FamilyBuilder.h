#pragma once
// Persons and families that a test adds to a database, numbered in the order they come.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "model/Database.h"
#include "model/Links.h"
#include "tests/support/Records.h"

namespace talvikko::test {

class FamilyBuilder {
 public:
  explicit FamilyBuilder(Database& db) : db_(db) {}

  // The new person's number.
  int AddPerson(std::string_view name, bool male = true) { return AppendPerson(db_, name, male).number(); }

  // A family of the husband and the wife (0 = none) with the children in order.
  int AddFamily(int husband, int wife, std::initializer_list<int> children) {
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

  Person& P(int number) { return *PersonByNumber(db_, number); }

 private:
  Database& db_;
};

}  // namespace talvikko::test
