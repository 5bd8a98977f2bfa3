#pragma once
// What the data entry tests share: an application of their own with the scripted modal seam,
// and a small database built through the model's operations.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "model/Database.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/DatesIds.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "shell/Application.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/ScriptedSeam.h"

namespace talvikko::testing {

namespace pd = ctl::person_data2;
namespace ev = ctl::perseditsub1;

class EntryTest : public ::testing::Test {
 protected:
  Database& db() { return app.db(); }

  Person& AddPerson(std::string_view name, bool male = true) { return records.P(records.AddPerson(name, male)); }

  // A family with the given spouses (either may be missing) and children, in this order.
  Family& AddFamily(Person* husband, Person* wife, std::initializer_list<Person*> children = {}) {
    return records.AddFamily(husband, wife, children);
  }

  // The lines of a list box or of a combo box's list.
  static std::vector<std::string> Lines(const Dialog& d, int listId) {
    std::vector<std::string> lines;
    auto read = [&lines](const auto* list) {
      for (int i = 0; list && i < list->Count(); ++i) lines.push_back(list->LineText(i));
    };
    read(d.ItemAs<ListBoxControl>(listId));
    read(d.ItemAs<ComboBoxControl>(listId));
    return lines;
  }

  // The first line with this text, or -1.
  static int LineOf(const Dialog& d, int listId, std::string_view text) {
    const std::vector<std::string> lines = Lines(d, listId);
    const auto at = std::find(lines.begin(), lines.end(), text);
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
  }

  static void Type(Dialog& d, int id, const char* text) { QTest::keyClicks(d.Item(id), text); }
  static void Key(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
  static void Close(Dialog& d) { d.close(); }

  // The person dialog's question before Escape throws away what was typed.
  static inline const QString kDiscardQuestion =
      "The changes to this person have not been stored. Do you want to discard them ?";

  ScriptedSeam seam;
  App app;
  test::FamilyBuilder records{app.db()};
};

}  // namespace talvikko::testing
