#include "trees/TreeSetupDialog.h"

#include <string>

#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/PersonPickers.h"
#include "dialogkit/RadioGroup.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/HelpIds.h"
#include "resources/ids/TextIds.h"
#include "resources/ids/TreesIds.h"
#include "shell/Application.h"
#include "trees/BoxContent.h"
#include "trees/GenerationCount.h"
#include "trees/TreePrintWindow.h"
#include "trees/TreeWindow.h"

namespace talvikko {
namespace {

constexpr int kProbandPicker = ctl::tree_setup::kProband;
constexpr int kProbandTextLength = 80;
constexpr int kScreenRadio = ctl::tree_setup::kScreen;
constexpr int kPrinterRadio = ctl::tree_setup::kPrinter;
constexpr int kDestinationGroup = ctl::tree_setup::kDestination;
constexpr int kOkButton = ctl::tree_setup::kOkButton;
constexpr int kExitButton = ctl::tree_setup::kExit;
constexpr int kGenerationsEdit = ctl::tree_setup::kGenerations;
constexpr int kHelpButton = ctl::kHelp;

// Check box kFlagBoxes + n belongs to flag n, from the one after the name up to the spouses.
constexpr int kFirstDataFlag = kNameItem + 1;
constexpr int kFirstOtherFlag = 10;  // the flags after the four events' dates and places
constexpr int kFirstFreeFieldFlag = 13;
constexpr int BoxOfFlag(int flag) { return ctl::tree_setup::kFlagBoxes + flag; }

}  // namespace

TreeSetupDialog::TreeSetupDialog(QWidget* parent, App& app, TreeKind kind)
    : DialogBase(parent, "TREE_SETUP"), app_(app), kind_(kind), flags_(app.settings().TreeItems(static_cast<int>(kind))) {
  // Modal to the main window only: the tree windows it opens stay usable while it is open.
  setWindowModality(Qt::WindowModal);
  proband_ = AttachAs<PersonPickerCombo>(kProbandPicker, app.state(), kProbandTextLength);
  auto* group = AttachAs<RadioGroup>(kDestinationGroup, kScreenRadio, kPrinterRadio);
  for (int id : {kScreenRadio, kPrinterRadio}) AttachAs<ImageRadioButton>(id, group);
  // The event boxes stand under the column heads without texts of their own; they are named
  // by their row and column ("Birth date"). The other boxes are named by their own texts.
  static constexpr const char* kEventRows[] = {"Birth", "Christening", "Death", "Burial"};
  for (int flag = kFirstDataFlag; flag <= kSpouseItem; ++flag) {
    auto* box = AttachAs<ImageCheckBox>(BoxOfFlag(flag));
    if (flag >= kFirstOtherFlag) continue;
    const std::string row = kEventRows[(flag - kFirstDataFlag) / 2];
    box->setAccessibleName(FromAnsi(row + (flag % 2 == 0 ? " date" : " place")));
  }
}

void TreeSetupDialog::SetupWindow() {
  for (int flag = kFirstDataFlag; flag <= kSpouseItem; ++flag) SetCheckState(BoxOfFlag(flag), TreeFlag(flags_, flag) ? 1 : 0);
  for (int field = 1; field <= 3; ++field) {
    const int box = BoxOfFlag(kFirstFreeFieldFlag + field - 1);
    const std::string_view label = app_.settings().FreeFieldLabel(field);
    SetItemText(box, label);
    Item(box)->setAccessibleName(FromAnsi(label));
  }
  SetItemText(kGenerationsEdit, "99");
  ItemAs<ImageRadioButton>(kScreenRadio)->SetChecked();
  setWindowTitle(FromAnsi(LoadText(text_id::kAncestorTreeSetupCaption + static_cast<int>(kind_) - 1)));
  // Spouse lines belong to the descendant tree; the hidden box keeps the stored flag, so OK
  // writes it back unchanged.
  if (kind_ != TreeKind::Descendant) ShowItem(BoxOfFlag(kSpouseItem), false);
}

void TreeSetupDialog::OnCommand(int id, int notifyCode, uint32_t param) {
  switch (id) {
    case kOkButton: Ok(); return;
    case kProbandPicker:
      if (notifyCode == notify::kDoubleClick) Ok();
      return;
    case kExitButton: EndDialog(kExitButton); return;
    case kHelpButton: app_.Help(this, HelpCommand::Context, help_id::kTreeSetup); return;
    default: DialogBase::OnCommand(id, notifyCode, param);
  }
}

void TreeSetupDialog::Ok() {
  const std::optional<uint16_t> generations = GenerationCount(ItemText(kGenerationsEdit));
  if (!generations) return;
  for (int flag = kFirstDataFlag; flag <= kSpouseItem; ++flag) TreeFlag(flags_, flag) = CheckState(BoxOfFlag(flag)) == 1;
  const bool toPrinter = CheckState(kPrinterRadio) == 1;
  const Person* proband = proband_->SelectedPerson();
  if (proband == nullptr) return;
  if (toPrinter) {
    OpenTreePrintWindow(app_, *proband, flags_, kind_, *generations);
  } else {
    OpenTreeWindow(app_, *proband, flags_, kind_, *generations);
  }
}

}  // namespace talvikko
