#pragma once
// The person data dialog: where persons are created, edited and erased, run modally from the
// main menu with no person shown. The picked person's data fill a form of four pages; edits
// reach the Person only when the form is committed (before another person is shown, before
// New, Print and Family, on Enter and on Exit), and a new person enters PersonList at its
// first commit with a name.

#include <array>
#include <memory>
#include <vector>

#include "dialogkit/DialogBase.h"

class QWidget;

namespace talvikko {

class App;
class ColourBox;
class EntryField;
class ImageCheckBox;
class NoteField;
class Person;
class PersonPage;
class PersonPickerCombo;

class PersonDialog : public DialogBase {
  Q_OBJECT
 public:
  PersonDialog(QWidget* parent, App& app);
  ~PersonDialog() override;

  // Page 1-4: the events, the other data, the address and the notes.
  PersonPage& Page(int page) const { return *pages_.at(static_cast<std::size_t>(page - 1)); }
  int currentPage() const { return page_; }
  // The person whose data fill the form; none while the form is empty.
  const Person* shownPerson() const { return shown_; }
  bool personIsNew() const { return newPerson_ != nullptr; }

 protected:
  void SetupWindow() override;
  void OnCommand(int id, int notifyCode, uint32_t param) override;
  // The close box commits first and closes whatever the commit answers.
  void closeEvent(QCloseEvent* e) override;
  // Tab and Shift+Tab go round the whole form, the shown page included.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ClearForm();
  void ShowPerson(Person& person);
  void ShowPage(int page);
  // Stores the edits into the shown person; false while the name is missing and the user
  // chose to correct it.
  bool Commit();
  // Whether the form holds edits that a commit would store.
  bool FormChanged() const;
  // Escape: the form is cleared without a commit, after a question when that loses edits.
  void Discard();
  void Erase();
  void StartNewPerson();
  void ShowPickedPerson();
  // The fields and the buttons that act on the shown person, enabled exactly while one is shown.
  void EnableForm(bool enable);
  // The form in keyboard order: the name, the sex, the tab stops of the shown page, the page
  // buttons, the commands on the shown person, the picker and its buttons. The fields of a
  // page would otherwise keep Tab among themselves, out of reach of the rest of the form.
  std::vector<QWidget*> TabRing() const;
  void WatchTabs();

  App& app_;
  EntryField* name_ = nullptr;
  ImageCheckBox* sex_ = nullptr;
  PersonPickerCombo* picker_ = nullptr;
  std::array<PersonPage*, 4> pages_{};
  std::array<ColourBox*, 4> markers_{};
  std::array<EntryField*, 4> dates_{};
  std::array<EntryField*, 4> places_{};
  // Maiden name, occupation, reference and the three free fields.
  std::array<EntryField*, 6> others_{};
  // The address and the notes.
  std::array<NoteField*, 2> texts_{};

  // The person being created, until its first commit puts it into PersonList; while there is
  // one, it is the shown person.
  std::unique_ptr<Person> newPerson_;
  // The form is filled exactly while a person is shown.
  Person* shown_ = nullptr;
  int page_ = 1;
  // Shift+Tab from the sex box goes back to the name instead of on to the page.
  bool sexLeftBackwards_ = false;
};

void RunPersonDialog(QWidget* parent, App& app);

}  // namespace talvikko
