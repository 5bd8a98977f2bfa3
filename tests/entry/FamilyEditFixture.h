#pragma once
// What the family relations tests share: three generations linked through the model (Olli
// and Aino with their son Ville, who is married to Liisa and has a son Matti) and persons
// without links, the dialog opened as the program opens it, and the mouse that drags persons
// between its controls. The drag messages are posted, so each step lets them be delivered.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dialogkit/OrderedPersonList.h"
#include "dialogkit/PersonPickers.h"
#include "entry/FamilyEditDialog.h"
#include "model/DatabaseFile.h"
#include "model/PersonEntry.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/MenuIds.h"
#include "tests/entry/EntryFixture.h"

namespace talvikko::testing {

using namespace ctl::family_edit;

class FamilyEditTest : public EntryTest {
 protected:
  FamilyEditTest()
      : olli(AddPerson("Olli Virtanen")),
        aino(AddPerson("Aino Virtanen", false)),
        ville(AddPerson("Ville Virtanen")),
        liisa(AddPerson("Liisa Virtanen", false)),
        matti(AddPerson("Matti Virtanen")),
        pekka(AddPerson("Pekka Aho")),
        kaisa(AddPerson("Kaisa Aho", false)),
        erkki(AddPerson("Erkki Aho")),
        parents(AddFamily(&olli, &aino, {&ville})),
        marriage(AddFamily(&ville, &liisa, {&matti})) {
    app.settings().sortOrder = kSortFirstName;
    db().dataChanged = false;
  }

  ~FamilyEditTest() override {
    if (dialog) dialog->close();
    Flush();
  }

  // Opens the dialog as the program does, closing one opened before.
  FamilyEditDialog& Open(Person* individual, QWidget* parent = nullptr) {
    if (dialog) dialog->close();
    Flush();
    dialog = OpenFamilyEdit(parent, app, individual);
    QApplication::processEvents();
    return *dialog;
  }

  // Delivers the posted drag messages and the deletion of a closed dialog.
  static void Flush() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The widget that receives the mouse over a control: a list's viewport, else the control.
  QWidget* MouseTarget(int id) const {
    QWidget* control = dialog->Item(id);
    if (auto* list = dynamic_cast<ListBoxControl*>(control)) return list->viewport();
    return control;
  }

  // Presses the left button on the person's line of the person list and moves it a little.
  void DragFromPersonList(const std::string& name) {
    const int line = LineOf(*dialog, kPersons, name);
    ASSERT_GE(line, 0) << name << " is not in the person list";
    DragFrom(kPersons, line);
  }

  // The same from a line of the spouses or children list, or from a person field.
  void DragFrom(int id, int row = 0) {
    if (auto* list = dynamic_cast<ListBoxControl*>(dialog->Item(id))) {
      ASSERT_LT(row, list->Count());
      PressAndMove(list->viewport(), list->visualItemRect(list->item(row)).center());
    } else {
      PressAndMove(dialog->Item(id), QPoint(4, 4));
    }
  }

  static void PressAndMove(QWidget* target, QPoint at) {
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseMove(target, at + QPoint(4, 1));
    QApplication::processEvents();
  }

  void ReleaseOver(int id) {
    QTest::mouseRelease(MouseTarget(id), Qt::LeftButton);
    Flush();
  }

  void Move(const std::string& name, int target) {
    DragFromPersonList(name);
    ReleaseOver(target);
  }

  // The right button on the father field switches between natural and adoptive parents.
  void SwitchParents() { QTest::mouseClick(dialog->Item(kFather), Qt::RightButton); }

  // The right button on a line of the spouses or children list, choosing an item of the move menu.
  void MoveMenu(int listId, int row, int chosenItem) {
    auto* list = dialog->ItemAs<ListBoxControl>(listId);
    seam.ExpectPopup(chosenItem);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(row)).center());
    Flush();
  }

  std::vector<std::string> Rows(int listId) const {
    std::vector<std::string> names;
    const auto* list = dialog->ItemAs<OrderedPersonList>(listId);
    for (int i = 0; i < list->Count(); ++i) names.emplace_back(list->PersonAt(i)->Name());
    return names;
  }

  static std::vector<int16_t> Children(const Family& family) {
    std::vector<int16_t> children;
    for (int i = 1; i <= family.childCount(); ++i) children.push_back(family.Child(i));
    return children;
  }

  Person& Named(std::string_view name) {
    for (const auto& person : db().persons)
      if (person->Name() == name) return *person;
    throw std::invalid_argument("no person " + std::string(name));
  }

  // The records as the database file would hold them.
  std::vector<uint8_t> Snapshot() { return DatabaseFileBytes(db().persons, db().families); }

  Person& olli;
  Person& aino;
  Person& ville;
  Person& liisa;
  Person& matti;
  Person& pekka;
  Person& kaisa;
  Person& erkki;
  Family& parents;
  Family& marriage;
  QPointer<FamilyEditDialog> dialog;
};

}  // namespace talvikko::testing
