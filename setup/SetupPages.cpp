#include "setup/SetupPages.h"

#include <algorithm>
#include <string>

#include "dates/DateFormats.h"
#include "dates/EntryField.h"
#include "dialogkit/ImageCheckBox.h"
#include "dialogkit/ImageRadioButton.h"
#include "dialogkit/RadioGroup.h"
#include "gedcom/GedcomTags.h"
#include "model/Settings.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/CommonIds.h"
#include "resources/ids/SetupIds.h"
#include "resources/ids/TextIds.h"
#include "setup/AutoOpenFileName.h"
#include "shell/Application.h"

namespace talvikko {
namespace {

// The file name field takes as many characters as the settings hold.
constexpr int kFileNameCapacity = Settings::kAutoOpenFileSize;
// The label fields likewise, so a label is shown and stored whole.
constexpr int kLabelCapacity = Settings::kLabelSize;
constexpr int kMeaningCount = 8;  // 0 not used, 1-7 the GEDCOM tags
constexpr int kMeaningTabStop = 25;  // dialog units

void AttachCheckBoxes(Dialog& page, std::initializer_list<int> ids) {
  for (const int id : ids) page.AttachAs<ImageCheckBox>(id);
}

void AttachRadioGroup(Dialog& page, int groupId, int firstId, int lastId) {
  auto* group = page.AttachAs<RadioGroup>(groupId, firstId, lastId);
  for (int id = firstId; id <= lastId; ++id) page.AttachAs<ImageRadioButton>(id, group);
}

void Check(Dialog& page, int id, bool on) { page.SetCheckState(id, on ? 1 : 0); }
bool IsChecked(const Dialog& page, int id) { return page.CheckState(id) == 1; }

// A row of the meanings list: the tag, a tab and what it means.
std::string MeaningRow(int meaning) {
  const int text = meaning == 0 ? text_id::kTagNotUsed : text_id::kFirstTagMeaning + meaning - 1;
  return std::string(FreeFieldTag(meaning)) + "\t" + LoadText(text);
}

}  // namespace

void SetupPage::OnCommand(int id, int notifyCode, uint32_t param) {
  if (id == ctl::kOk || id == ctl::kCancel) DialogPage::OnCommand(id, notifyCode, param);
}

// ---- Page 1

OpenSavePage::OpenSavePage(Dialog& owner, Settings& settings) : SetupPage(owner, "PROFSUBFILES", settings) {
  namespace id = ctl::profsubfiles;
  AttachCheckBoxes(*this, {id::kUseBackup, id::kAutoSave, id::kAutoOpen});
  ItemAs<EditControl>(id::kFileName)->SetCapacity(kFileNameCapacity);
}

// The file name is the file system's bytes, not a text of the records.
void OpenSavePage::SetupWindow() {
  namespace id = ctl::profsubfiles;
  Check(*this, id::kUseBackup, settings_.useBackup);
  Check(*this, id::kAutoSave, settings_.autoSave);
  Check(*this, id::kAutoOpen, settings_.autoOpen);
  ItemAs<EditControl>(id::kFileName)->setText(FromFileName(settings_.AutoOpenFile()));
}

void OpenSavePage::Store() {
  namespace id = ctl::profsubfiles;
  settings_.useBackup = IsChecked(*this, id::kUseBackup);
  settings_.autoSave = IsChecked(*this, id::kAutoSave);
  settings_.autoOpen = IsChecked(*this, id::kAutoOpen);
  const std::string name = AutoOpenFileName(ToFileName(ItemAs<EditControl>(id::kFileName)->text()));
  // A name stored unchanged keeps the record as it was read, down to its bytes.
  if (name != settings_.AutoOpenFile()) settings_.SetAutoOpenFile(name);
}

// ---- Page 2

PersonDataPage::PersonDataPage(Dialog& owner, App& app) : SetupPage(owner, "PROFSUBPDATA", app.settings()) {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const int field = static_cast<int>(i) + 1;
    labels_[i] = AttachAs<EntryField>(ctl::profsubpdata::kFirstLabel + field - 1, app.state(), kLabelCapacity);
    labels_[i]->setAccessibleName(QStringLiteral("Label of free field %1").arg(field));
  }
}

void PersonDataPage::SetupWindow() {
  for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->SetText(settings_.FreeFieldLabel(static_cast<int>(i) + 1));
}

void PersonDataPage::Store() {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const int field = static_cast<int>(i) + 1;
    const std::string label = labels_[i]->ReadText(kLabelCapacity);
    if (label != settings_.FreeFieldLabel(field)) settings_.SetFreeFieldLabel(field, label);
  }
}

// ---- Page 3

ListSortingPage::ListSortingPage(Dialog& owner, Settings& settings) : SetupPage(owner, "PROFSUBSORT", settings) {
  namespace id = ctl::profsubsort;
  AttachRadioGroup(*this, id::kGroup, id::kFirstName, id::kDateOfBirth);
}

void ListSortingPage::SetupWindow() {
  namespace id = ctl::profsubsort;
  if (settings_.sortOrder >= 1 && settings_.sortOrder <= id::kDateOfBirth - id::kFirstName + 1)
    ItemAs<ImageRadioButton>(id::kFirstName + settings_.sortOrder - 1)->SetChecked();
}

// A sort order the page does not know (from a damaged profile) stays as it was.
void ListSortingPage::Store() {
  namespace id = ctl::profsubsort;
  if (const int order = CheckedPosition(id::kFirstName, id::kDateOfBirth))
    settings_.sortOrder = static_cast<int16_t>(order);
}

// ---- Page 4

ImportExportPage::ImportExportPage(Dialog& owner, Settings& settings) : SetupPage(owner, "PROFSUBIMEX", settings) {
  namespace id = ctl::profsubimex;
  AttachRadioGroup(*this, id::kGroup, id::kFirstField, id::kLastField);
  auto* meanings = ItemAs<ListBoxControl>(id::kMeanings);
  meanings->SetTabStops({UnitsToPixels(kMeaningTabStop, 0, 0, 0).x()});
  meanings->setAccessibleName(QStringLiteral("GEDCOM meaning"));
  // The list reports only clicks; a choice made with the keys is a choice too.
  connect(meanings, &QListWidget::itemSelectionChanged, this, [this] { StoreChosenMeaning(); });
}

void ImportExportPage::SetupWindow() {
  namespace id = ctl::profsubimex;
  for (int field = 1; field <= id::kLastField - id::kFirstField + 1; ++field) {
    const std::string_view label = settings_.FreeFieldLabel(field);
    SetItemText(id::kFirstField + field - 1, label);
    Item(id::kFirstField + field - 1)->setAccessibleName(AccessibleLabel(label));
  }
  auto* meanings = ItemAs<ListBoxControl>(id::kMeanings);
  for (int meaning = 0; meaning < kMeaningCount; ++meaning) meanings->AddString(MeaningRow(meaning));
  currentField_ = 1;
  ItemAs<ImageRadioButton>(id::kFirstField)->SetChecked();
}

void ImportExportPage::OnCommand(int id, int notifyCode, uint32_t param) {
  namespace ids = ctl::profsubimex;
  if (id == ids::kGroup) {
    ShowMeaningOf(notifyCode - ids::kFirstField + 1);
  } else if (id == ids::kMeanings && notifyCode == notify::kSelChange) {
    StoreChosenMeaning();
  } else {
    SetupPage::OnCommand(id, notifyCode, param);
  }
}

// The list shows the field's own meaning, with the row before it at the top.
void ImportExportPage::ShowMeaningOf(int field) {
  currentField_ = field;
  auto* meanings = ItemAs<ListBoxControl>(ctl::profsubimex::kMeanings);
  const int meaning = settings_.freeFieldTags.at(static_cast<std::size_t>(field - 1));
  meanings->SetSelection(meaning);
  meanings->SetTopIndex(std::max(meaning - 1, 0));
}

// Showing a field's meaning selects it too, which stores what is already there. A meaning
// the page does not know (from a damaged profile) selects no row and stays as it was.
void ImportExportPage::StoreChosenMeaning() {
  const int row = ItemAs<ListBoxControl>(ctl::profsubimex::kMeanings)->Selection();
  if (row >= 0) settings_.freeFieldTags.at(static_cast<std::size_t>(currentField_ - 1)) = static_cast<int16_t>(row);
}

// ---- Page 5

DateFormatPage::DateFormatPage(Dialog& owner, Settings& settings) : SetupPage(owner, "PROFSUBDATE", settings) {
  Item(ctl::profsubdate::kFormats)->setAccessibleName(QStringLiteral("Date format"));
}

void DateFormatPage::SetupWindow() {
  auto* formats = ItemAs<ListBoxControl>(ctl::profsubdate::kFormats);
  for (int format = kFreeFormat; format < kDateFormatCount; ++format) formats->AddString(DateFormatLine(format));
  formats->SetSelection(settings_.dateFormat);
}

void DateFormatPage::Store() {
  const int row = ItemAs<ListBoxControl>(ctl::profsubdate::kFormats)->Selection();
  if (row >= 0) settings_.dateFormat = static_cast<int16_t>(row);
}

// ---- Page 6

WindowOpeningPage::WindowOpeningPage(Dialog& owner, Settings& settings) : SetupPage(owner, "PROFSUBWOPEN", settings) {
  namespace id = ctl::profsubwopen;
  AttachCheckBoxes(*this, {id::kTreeWindows, id::kPrintoutWindows, id::kStatisticWindows});
}

void WindowOpeningPage::SetupWindow() {
  namespace id = ctl::profsubwopen;
  for (int kind = 1; kind <= 3; ++kind)
    Check(*this, id::kTreeWindows + kind - 1, settings_.fullSizeWindows.at(static_cast<std::size_t>(kind - 1)));
}

void WindowOpeningPage::Store() {
  namespace id = ctl::profsubwopen;
  for (int kind = 1; kind <= 3; ++kind)
    settings_.fullSizeWindows.at(static_cast<std::size_t>(kind - 1)) = IsChecked(*this, id::kTreeWindows + kind - 1);
}

}  // namespace talvikko
