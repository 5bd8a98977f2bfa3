// What a screen reader learns of the person data dialog and the family relations dialog:
// the role, name and state of each control, read from the accessible tree as assistive
// technology reads it.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <functional>
#include <map>
#include <stdexcept>

#include "entry/FamilyEditDialog.h"
#include "entry/PersonDialog.h"
#include "tests/entry/FamilyEditFixture.h"

namespace talvikko::testing {
namespace {

// The visible nodes of the accessible tree under a window, by name.
std::multimap<QString, QAccessibleInterface*> Tree(QWidget* window) {
  std::multimap<QString, QAccessibleInterface*> nodes;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (!child || child->state().invisible) continue;
      nodes.insert({child->text(QAccessible::Name), child});
      walk(child);
    }
  };
  walk(QAccessible::queryAccessibleInterface(window));
  return nodes;
}

// The one visible node of that name and role.
QAccessibleInterface* Node(QWidget* window, const QString& name, QAccessible::Role role) {
  QAccessibleInterface* found = nullptr;
  const auto tree = Tree(window);
  for (auto [at, end] = tree.equal_range(name); at != end; ++at) {
    if (at->second->role() != role) continue;
    if (found) throw std::runtime_error("two accessible nodes " + name.toStdString());
    found = at->second;
  }
  if (!found) throw std::runtime_error("no accessible node " + name.toStdString());
  return found;
}

using AccessibilityTest = FamilyEditTest;

TEST_F(AccessibilityTest, ThePersonDialogTellsRolesNamesAndStates) {
  seam.ExpectDialog("PERSON_DATA2", [this](Dialog& dialog) {
    auto& d = static_cast<PersonDialog&>(dialog);
    d.ItemAs<ComboBoxControl>(pd::kPicker)->setCurrentIndex(LineOf(d, pd::kPicker, "Ville Virtanen"));
    d.Press(pd::kShow);

    // The image check box is a check box with its state and a press action that flips it.
    QAccessibleInterface* male = Node(&d, "Male", QAccessible::CheckBox);
    EXPECT_TRUE(male->state().checkable);
    EXPECT_TRUE(male->state().checked);
    ASSERT_NE(male->actionInterface(), nullptr);
    ASSERT_TRUE(male->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    male->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(male->state().checked);
    EXPECT_EQ(d.CheckState(pd::kMale), 0);

    // Fields are named by their labels, the page by its button, the markers say their colour.
    for (const char* field : {"Name :", "Birth date", "Place of birth", "Death date", "Place of burial"})
      EXPECT_FALSE(Node(&d, field, QAccessible::EditableText)->state().disabled) << field;
    EXPECT_NO_THROW(Node(&d, "Source of birth", QAccessible::Button));
    EXPECT_NO_THROW(Node(&d, "Data-1", QAccessible::PropertyPage));
    EXPECT_EQ(Node(&d, "Data-1 page shown", QAccessible::StaticText)->text(QAccessible::Description), "red");
    EXPECT_EQ(Node(&d, "Notes page shown", QAccessible::StaticText)->text(QAccessible::Description), "dark gray");

    d.Press(pd::kNotes);
    EXPECT_NO_THROW(Node(&d, "Notes", QAccessible::PropertyPage));
    EXPECT_THROW(Node(&d, "Data-1", QAccessible::PropertyPage), std::runtime_error);  // hidden
    EXPECT_EQ(Node(&d, "Notes page shown", QAccessible::StaticText)->text(QAccessible::Description), "red");
    EXPECT_EQ(Node(&d, "Data-1 page shown", QAccessible::StaticText)->text(QAccessible::Description), "dark gray");
    EXPECT_NO_THROW(Node(&d, "Notes", QAccessible::EditableText));

    seam.ExpectMessage(kDiscardQuestion, kIdYes);  // the sex was changed above
    Key(&d, Qt::Key_Escape);
    d.Press(pd::kExit);
  });
  RunPersonDialog(nullptr, app);
  EXPECT_TRUE(seam.AllStepsTaken());
}

TEST_F(AccessibilityTest, TheFamilyDialogNamesItsListsAndFieldsByTheirOwnLabels) {
  Open(&ville);
  QWidget* d = dialog.data();
  for (const char* list : {"Persons", "Spouse(s)", "Children"}) EXPECT_NO_THROW(Node(d, list, QAccessible::List)) << list;
  for (const char* field : {"Search", "Individual", "Father", "Mother"})
    EXPECT_NO_THROW(Node(d, field, QAccessible::EditableText)) << field;
  // The rows are the persons, as the lists show them.
  QAccessibleInterface* spouses = Node(d, "Spouse(s)", QAccessible::List);
  ASSERT_EQ(spouses->childCount(), 1);
  EXPECT_EQ(spouses->child(0)->text(QAccessible::Name), "Liisa Virtanen");
  EXPECT_NO_THROW(Node(d, "Marriage data...", QAccessible::Button));
  EXPECT_NO_THROW(Node(d, "Individual", QAccessible::StaticText));
}

}  // namespace
}  // namespace talvikko::testing
