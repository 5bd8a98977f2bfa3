/*
 * Lets the user choose a printout type, the persons, their order and the data to print, and opens
 * the printout window. Choosing a type runs ChangeType, which sets the radios from kOptions and
 * the boxes from the saved settings. Ok gathers the controls into a SelectionChoice and starts the
 * printout, while the dialog itself stays open. Only Exit writes the box states back to the
 * settings. While a printout window is open, ChangeType and Ok do nothing.
 */
#include "printouts/PrintoutSelectionDialog.h"

#include <array>
#include <optional>

#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/PersonPickers.h"
#include "dialogkit/RadioGroup.h"
#include "platform/TextCodec.h"
#include "printouts/PrintoutKinds.h"
#include "printouts/PrintoutStart.h"
#include "printouts/PrintoutWindow.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/PrintoutsIds.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

namespace id = ctl::list_select;

constexpr int kPersonTextLength = 80;
constexpr int kUnchecked = 0, kChecked = 1, kGrayed = 2;
// The saved states: entries 1-12 for the data boxes, 13-15 for the header boxes.
constexpr int kFirstHeaderEntry = kDataFlagCount;

// For each printout type: the states of the include radios 121-124 and of the sort radios
// 151-154 when the type is chosen, and whether the data and the header boxes are enabled.
struct TypeOptions {
  int16_t type;
  std::array<int, 4> include;
  bool data;
  std::array<int, 4> sort;
  bool header;
};
// Short names for the table below: O is off, X is checked, G is greyed.
constexpr int O = kUnchecked, X = kChecked, G = kGrayed;
// The index covers all persons only and the descendant sheet descendants only, so their other
// include radios are grey; the blank worksheets take neither persons nor an order. A type without
// a row here is ignored by ChangeType.
constexpr TypeOptions kOptions[] = {
    {printout_type::kPersonList, {X, O, O, O}, true, {X, O, O, O}, true},
    {printout_type::kPersonSheets, {X, O, O, O}, false, {X, O, O, O}, false},
    {printout_type::kWorksheets, {X, O, O, O}, false, {X, O, O, O}, false},
    {printout_type::kMissingData, {X, O, O, O}, false, {X, O, O, O}, true},
    {printout_type::kPersonIndex, {G, G, G, X}, false, {G, G, G, G}, true},
    {printout_type::kDescendantSheet, {G, G, X, G}, true, {G, G, G, G}, true},
    {printout_type::kBlankWorksheets, {G, G, G, G}, false, {G, G, G, G}, false},
};

const TypeOptions* OptionsOf(int16_t type) {
  for (const TypeOptions& options : kOptions) {
    if (options.type == type) return &options;
  }
  return nullptr;
}

}  // namespace

PrintoutSelectionDialog::PrintoutSelectionDialog(QWidget* parent, App& app)
    : DialogBase(parent, "LIST_SELECT"), app_(app) {
  // Modal to the main window only: the printout window it opens stays usable while it is open.
  setWindowModality(Qt::WindowModal);
  struct Group {
    int group, first, last;
  };
  // Each range relies on consecutive control ids, and the group is attached before its buttons
  // because they take it as an argument.
  for (const Group& g : {Group{id::kTypeGroup, id::kPersonList, id::kBlankWorksheets},
                         Group{id::kIncludeGroup, id::kOnePerson, id::kAllPersons},
                         Group{id::kSortGroup, id::kByFirstName, id::kByBirthDate}}) {
    auto* group = AttachAs<RadioGroup>(g.group, g.first, g.last);
    for (int button = g.first; button <= g.last; ++button) AttachAs<ImageRadioButton>(button, group);
  }
  for (int box = id::kFirstData; box <= id::kLastData; ++box) AttachAs<ImageCheckBox>(box);
  for (int box = id::kFirstHeader; box <= id::kLastHeader; ++box) AttachAs<ImageCheckBox>(box);
  person_ = AttachAs<PersonPickerCombo>(id::kPerson, app.state(), kPersonTextLength);
}

PrintoutSelectionDialog::~PrintoutSelectionDialog() { CloseWindow(); }

// The radios and boxes set first are a starting state. The last step selects the index, and
// ChangeType then puts that type's row over them, unless a printout window is open.
void PrintoutSelectionDialog::SetupWindow() {
  ItemAs<ImageRadioButton>(id::kAllPersons)->SetChecked();
  ItemAs<ImageRadioButton>(id::kByFirstName)->SetChecked();
  for (int field = 1; field <= 3; ++field) {
    // Fields 1 to 3 map to the ids kFirstFreeField + 0 to + 2.
    const int box = id::kFirstFreeField + field - 1;
    const std::string_view label = app_.settings().FreeFieldLabel(field);
    SetItemText(box, label);
    Item(box)->setAccessibleName(FromAnsi(label));
  }
  ShowSavedStates(id::kFirstData, id::kLastData, 0, true);
  ShowSavedStates(id::kFirstHeader, id::kLastHeader, kFirstHeaderEntry, true);
  // Checking the index is a change of the printout type, which sets the other controls.
  ItemAs<ImageRadioButton>(id::kPersonIndex)->SetChecked();
}

void PrintoutSelectionDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    // For a radio group the notify code carries the id of the radio now checked.
    case id::kTypeGroup: ChangeType(notifyCode); return;
    case id::kIncludeGroup:
    // Nothing to do yet: Ok reads these two groups itself.
    case id::kSortGroup: return;
    case id::kOk: Ok(); return;
    case id::kExit: Exit(); return;
    case ctl::kCancel:  // the close box stores nothing
      CloseWindow();
      EndDialog(ctl::kCancel);
      return;
    case ctl::kHelp: app_.Help(this, HelpCommand::Context, help_id::kPrintoutSelection); return;
    default: DialogBase::OnCommand(id, notifyCode, param);
  }
}

// Fills a run of boxes from consecutive saved entries, counted from 0 here: the second header box
// reads entry 12 + 1 = 13. A disabled run turns grey but its saved entries stay as they are, so
// the states return with the next type that enables it. Saved values other than 1 count as
// unchecked.
void PrintoutSelectionDialog::ShowSavedStates(int firstBox, int lastBox, int firstEntry, bool enabled) {
  const auto& saved = app_.settings().printoutItems;
  for (int box = firstBox; box <= lastBox; ++box) {
    const int16_t state = saved.at(static_cast<std::size_t>(firstEntry + box - firstBox));
    SetCheckState(box, enabled ? (state == 1 ? kChecked : kUnchecked) : kGrayed);
  }
}

// A grey box would be stored as 0, so Exit calls this only for a run that is enabled.
void PrintoutSelectionDialog::StoreStates(int firstBox, int lastBox, int firstEntry) {
  auto& saved = app_.settings().printoutItems;
  for (int box = firstBox; box <= lastBox; ++box)
    saved.at(static_cast<std::size_t>(firstEntry + box - firstBox)) = CheckState(box) == kChecked ? 1 : 0;
}

void PrintoutSelectionDialog::ChangeType(int radioId) {
  // While a printout window is open the new radio stays checked and nothing else changes.
  if (app_.printouts().windowOpen) return;
  // The radio ids count up with the types, so the id less the base is the type, 6 for the index.
  const auto type = static_cast<int16_t>(radioId - id::kTypeBase);
  const TypeOptions* options = OptionsOf(type);
  if (!options) return;
  app_.printouts().context.printoutType = type;
  for (int i = 0; i < 4; ++i) ItemAs<ImageRadioButton>(id::kOnePerson + i)->SetState(options->include[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 4; ++i) ItemAs<ImageRadioButton>(id::kByFirstName + i)->SetState(options->sort[static_cast<std::size_t>(i)]);
  ShowSavedStates(id::kFirstData, id::kLastData, 0, options->data);
  ShowSavedStates(id::kFirstHeader, id::kLastHeader, kFirstHeaderEntry, options->header);
  dataEnabled_ = options->data;
  headerEnabled_ = options->header;
}

// Gives the first checked radio's id less the base, and none when the whole group is grey or
// unchecked.
std::optional<int16_t> PrintoutSelectionDialog::CheckedRadio(int first, int last, int base) const {
  for (int radio = first; radio <= last; ++radio) {
    if (CheckState(radio) == kChecked) return static_cast<int16_t>(radio - base);
  }
  return std::nullopt;
}

void PrintoutSelectionDialog::Ok() {
  if (app_.printouts().windowOpen) return;
  SelectionChoice choice;
  // Grey boxes count as not chosen.
  for (int flag = 0; flag < kDataFlagCount; ++flag) choice.dataFlags[static_cast<std::size_t>(flag)] = CheckState(id::kFirstData + flag) == kChecked;
  for (int flag = 0; flag < kHeaderFlagCount; ++flag) choice.headerFlags[static_cast<std::size_t>(flag)] = CheckState(id::kFirstHeader + flag) == kChecked;
  // When no type radio is checked, the layout test below falls back to the type already in the
  // context.
  choice.printoutType = CheckedRadio(id::kPersonList, id::kBlankWorksheets, id::kTypeBase);
  choice.includeMode = CheckedRadio(id::kOnePerson, id::kAllPersons, id::kIncludeBase);
  choice.sortOrder = CheckedRadio(id::kByFirstName, id::kByBirthDate, id::kSortBase);
  choice.picked = person_->SelectedPerson();
  // A printout without a layout opens nothing.
  const PrintoutKind* kind = FindPrintoutKind(choice.printoutType.value_or(app_.printouts().context.printoutType));
  if (!kind || !kind->makeLayout) return;
  if (!StartSelectedPrintout(app_.printouts(), app_.db(), choice, app_.settings().dateFormat, app_.state().dateRules))
    return;
  // Kept so that Exit, Cancel and the destructor can close the window along with the dialog.
  window_ = OpenPrintoutWindow(this, app_);
}

void PrintoutSelectionDialog::Exit() {
  if (dataEnabled_) StoreStates(id::kFirstData, id::kLastData, 0);
  if (headerEnabled_) StoreStates(id::kFirstHeader, id::kLastHeader, kFirstHeaderEntry);
  CloseWindow();
  EndDialog(id::kExit);
}

void PrintoutSelectionDialog::CloseWindow() {
  if (window_) window_->close();
}

}  // namespace talvikko
