#pragma once
// Chooses a person in a drop-down person picker as the user does, line by line down the
// list until the person's line is the one selected; the test fails when the person is not
// in the picker.

#include <gtest/gtest.h>

#include "dialogkit/PersonPickers.h"
#include "model/Person.h"

namespace talvikko::test {

inline void ChoosePerson(PersonPickerCombo* picker, const Person& person) {
  ASSERT_NE(picker, nullptr);
  for (int line = 0; line < picker->Count(); ++line) {
    picker->SetSelection(line);
    if (picker->SelectedPerson() == &person) return;
  }
  FAIL() << "person " << person.number() << " is not in the picker";
}

}  // namespace talvikko::test
