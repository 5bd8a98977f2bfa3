#pragma once
// The six pages of the general setup, each a child dialog that shows a part of the settings
// when it is opened and writes it back when the dialog closes (Store). Only the meanings of
// the free fields (page 4) are written at once, as they are chosen.

#include <array>
#include <memory>
#include <string_view>

#include "dialogkit/DialogPage.h"

namespace talvikko {

class App;
class EntryField;
struct Settings;

class SetupPage : public DialogPage {
  Q_OBJECT
 public:
  SetupPage(Dialog& owner, std::string_view resourceName, Settings& settings)
      : DialogPage(owner, resourceName), settings_(settings) {}

  // Writes the page's controls into the settings.
  virtual void Store() = 0;

 protected:
  // The page's controls report to the page (a page's radio group may carry the id of the
  // dialog's page group); only Enter and Escape go on to the dialog.
  void OnCommand(int id, int notifyCode, uint32_t param) override;

  Settings& settings_;
};

// Page 1, "Open/Save": backups, automatic saving, automatic opening and its file name.
class OpenSavePage : public SetupPage {
  Q_OBJECT
 public:
  OpenSavePage(Dialog& owner, Settings& settings);
  void Store() override;

 protected:
  void SetupWindow() override;
};

// Page 2, "Person data": the labels of the three free fields.
class PersonDataPage : public SetupPage {
  Q_OBJECT
 public:
  PersonDataPage(Dialog& owner, App& app);
  void Store() override;

 protected:
  void SetupWindow() override;

 private:
  std::array<EntryField*, 3> labels_{};
};

// Page 3, "List sorting": the sort order of person lists.
class ListSortingPage : public SetupPage {
  Q_OBJECT
 public:
  ListSortingPage(Dialog& owner, Settings& settings);
  void Store() override;

 protected:
  void SetupWindow() override;
};

// Page 4, "Import/Export": the GEDCOM meaning of each free field, chosen field by field.
class ImportExportPage : public SetupPage {
  Q_OBJECT
 public:
  ImportExportPage(Dialog& owner, Settings& settings);
  // The meanings are stored as they are chosen.
  void Store() override {}

  // The free field (1-3) whose meaning the list shows.
  int currentField() const { return currentField_; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;

 private:
  void ShowMeaningOf(int field);
  void StoreChosenMeaning();

  int currentField_ = 1;
};

// Page 5, "Date format".
class DateFormatPage : public SetupPage {
  Q_OBJECT
 public:
  DateFormatPage(Dialog& owner, Settings& settings);
  void Store() override;

 protected:
  void SetupWindow() override;
};

// Page 6, "Window-opening": which kinds of window open in full size.
class WindowOpeningPage : public SetupPage {
  Q_OBJECT
 public:
  WindowOpeningPage(Dialog& owner, Settings& settings);
  void Store() override;

 protected:
  void SetupWindow() override;
};

}  // namespace talvikko
