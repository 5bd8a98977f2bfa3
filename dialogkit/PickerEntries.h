#pragma once
// What both person pickers keep: the persons of PersonList that can be chosen, sorted in the
// picker's own sort kind, and the pop-up menu through which the user changes that kind for as
// long as the picker lives.

#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/SortedPersonList.h"
#include "model/AppState.h"

class QWidget;

namespace talvikko {

class PickerEntries {
 public:
  // The sort kind starts from the settings' sortOrder; the settings are never changed here.
  explicit PickerEntries(AppState& state);

  int16_t sortKind() const { return sortKind_; }

  // Rebuilds the entries from PersonList (placeholders and nameless persons left out) and
  // gives the line of each entry in list order: the key when sorted by first name, last name
  // or reference, otherwise the name.
  std::vector<std::string> Refill();

  // The person of the entry at that line; none before the first refill or beyond the list.
  Person* PersonAt(int line) const;

  // The sort menu at a point of the owner: items firstId to firstId + 3 ("Sort by first name",
  // "Sort by lastname", "Sort by reference", "Sort by date of birth"). Choosing one makes its
  // place in the menu (1-4) the sort kind and gives true; the caller then refills.
  bool ChooseSortKind(QWidget* owner, QPoint at, int firstId);

 private:
  AppState& state_;
  int16_t sortKind_;
  std::optional<SortedPersonList> entries_;
};

}  // namespace talvikko
