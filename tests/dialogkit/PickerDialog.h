#pragma once
// A small dialog with every person picker and list attached, as the program's dialogs attach
// them, recording what reaches it; it keeps the drag flag as the family relations dialog does.

#include <QApplication>
#include <QMouseEvent>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogkit/DialogBase.h"
#include "dialogkit/OrderedPersonList.h"
#include "dialogkit/PersonDrag.h"
#include "dialogkit/PersonField.h"
#include "dialogkit/PersonPickers.h"
#include "platform/Messages.h"
#include "resources/ids/EntryIds.h"
#include "resources/ids/MenuIds.h"
#include "model/AppState.h"
#include "tests/support/FamilyBuilder.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/ShownDialog.h"

namespace talvikko::testing {

// The family relations dialog's ids, where the ids themselves matter (the parent fields),
// and ids of this dialog's own for the pickers without dragging.
inline constexpr int kAllPersons = ctl::family_edit::kPersons;  // picker with dragging
inline constexpr int kProband = 101;                            // picker without dragging
inline constexpr int kChooser = 129;                            // combo
inline constexpr int kIndividual = ctl::family_edit::kIndividual;
inline constexpr int kFather = ctl::family_edit::kFather;
inline constexpr int kMother = ctl::family_edit::kMother;
inline constexpr int kChildren = ctl::family_edit::kChildren;
inline constexpr int kSpouses = ctl::family_edit::kSpouses;

// The items of the person lists' pop-up menus.
inline constexpr int kListSort = menu_id::person_popup::kFirstListSort;
inline constexpr int kComboSort = menu_id::person_popup::kFirstComboSort;
inline constexpr int kMoveUpItem = menu_id::person_popup::kMoveUp;
inline constexpr int kMoveDownItem = menu_id::person_popup::kMoveDown;

inline const DialogTemplate kPickers = {
    "PICKERS",
    "Pickers",
    270,
    160,
    {
        {ControlKind::ListBox, kAllPersons, "", kLbsNotify | kWsVScroll | kWsTabStop, 5, 5, 80, 60},
        {ControlKind::ListBox, kProband, "", kLbsNotify | kWsVScroll | kWsTabStop, 90, 5, 80, 60},
        {ControlKind::ComboBox, kChooser, "", kCbsDropDown | kWsVScroll | kWsTabStop, 175, 5, 90, 80},
        {ControlKind::Edit, kIndividual, "", kWsTabStop, 5, 70, 80, 12},
        {ControlKind::Edit, kFather, "", kWsTabStop, 90, 70, 80, 12},
        {ControlKind::Edit, kMother, "", kWsTabStop, 175, 70, 90, 12},
        {ControlKind::ListBox, kSpouses, "", kLbsOwnerDrawFixed | kLbsNotify | kWsVScroll, 5, 90, 80, 45},
        {ControlKind::ListBox, kChildren, "", kLbsOwnerDrawFixed | kLbsNotify | kWsVScroll, 90, 90, 80, 45},
        {ControlKind::DefButton, ctl::kOk, "OK", kWsTabStop, 220, 140, 40, 14},
    }};

struct Command {
  int id, code;
  uint32_t param;
  friend bool operator==(const Command&, const Command&) = default;
};

struct Message {
  int message;
  uintptr_t wParam;
  intptr_t lParam;
  friend bool operator==(const Message&, const Message&) = default;
};

inline void PrintTo(const Command& c, std::ostream* os) { *os << "command " << c.id << "/" << c.code << "/" << c.param; }
inline void PrintTo(const Message& m, std::ostream* os) {
  *os << "message " << m.message << " (" << m.wParam << ", " << m.lParam << ")";
}

class PickerDialog : public DialogBase, public PersonDragHost {
 public:
  explicit PickerDialog(AppState& state) : DialogBase(nullptr, kPickers) {
    allPersons = AttachAs<PersonPickerList>(kAllPersons, state, PersonPickerList::Dragging::On);
    proband = AttachAs<PersonPickerList>(kProband, state);
    chooser = AttachAs<PersonPickerCombo>(kChooser, state, 80);
    for (int id : {kIndividual, kFather, kMother}) fields.push_back(AttachAs<PersonField>(id, state, 100));
    spouses = AttachAs<OrderedPersonList>(kSpouses, state);
    children = AttachAs<OrderedPersonList>(kChildren, state);
  }

  PersonPickerList* allPersons;
  PersonPickerList* proband;
  PersonPickerCombo* chooser;
  std::vector<PersonField*> fields;  // the individual, the father and the mother
  OrderedPersonList* spouses;
  OrderedPersonList* children;

  std::vector<Command> commands;
  std::vector<Message> messages;
  int releasesOverDialog = 0;
  bool dragActive = false;
  bool DragActive() const override { return dragActive; }

  PersonField* Field(int id) const { return fields.at(static_cast<std::size_t>(id - kIndividual)); }

 protected:
  void OnCommand(int id, int code, uint32_t param) override {
    if (code != notify::kEditChange) commands.push_back({id, code, param});
    DialogBase::OnCommand(id, code, param);
  }
  bool OnMessage(int message, uintptr_t wParam, intptr_t lParam, intptr_t&) override {
    messages.push_back({message, wParam, lParam});
    if (message == wm::kDragStart) dragActive = true;
    if (message == wm::kDragDrop) dragActive = false;
    return true;
  }
  void mouseReleaseEvent(QMouseEvent*) override { ++releasesOverDialog; }
};

// A database of named persons (with reference and birth year) and the settings the pickers
// read; the dialog is made by each test once the persons are in.
class PickerTest : public ::testing::Test {
 protected:
  PickerTest() {
    state.settings.sortOrder = kSortFirstName;
    state.settings.dateFormat = 1;
    state.dateRules = MakeDateRules(2024);
  }

  Person& AddPerson(std::string_view name, std::string_view reference = "", std::string_view birth = "",
                    bool male = true) {
    return records.P(records.AddPerson(name, reference, birth, male));
  }

  // Shows the dialog, so that lines have their places and widgets their pixels.
  PickerDialog& OpenDialog() { return test::OpenShown(dialog, state); }

  AppState state;
  test::FamilyBuilder records{state.db};
  ScriptedSeam seam;
  std::unique_ptr<PickerDialog> dialog;
};

template <class List>
std::vector<std::string> Lines(const List& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.LineText(i));
  return lines;
}

inline QPoint LineCentre(ListBoxControl& list, int line) {
  return list.visualItemRect(list.item(line)).center();
}

}  // namespace talvikko::testing
