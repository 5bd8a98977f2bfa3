/*
 * Builds the sorted list behind a person picker and the text line for each entry. Refill makes
 * both in the current sort kind, and PersonAt leads from a line back to its person. ChooseSortKind
 * changes only the kind, so lines and entries still match until the next Refill.
 */
#include "dialogkit/PickerEntries.h"

#include <utility>

#include "dialogkit/PersonText.h"
#include "platform/ModalSeam.h"
#include "platform/TextCodec.h"
#include "resources/StringTable.h"
#include "resources/ids/TextIds.h"

namespace talvikko {
namespace {

constexpr int kSortChoices = 4;

// The kinds whose key is a text the user recognises; the birth date key is a number.
bool LineIsKey(int16_t kind) {
  return kind == kSortFirstName || kind == kSortLastName || kind == kSortReference;
}

}  // namespace

PickerEntries::PickerEntries(AppState& state) : state_(state), sortKind_(state.settings.sortOrder) {}

std::vector<std::string> PickerEntries::Refill() {
  // Replaces the earlier list whole, so a kind chosen since the last refill takes effect here.
  entries_.emplace(sortKind_, state_.settings.dateFormat, state_.dateRules);
  entries_->Fill(state_.db.persons);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(entries_->count()));
  for (const PersonEntry& entry : *entries_)
    lines.push_back(LineIsKey(sortKind_) ? entry.key() : PersonDisplayText(&entry.person()));
  return lines;
}

Person* PickerEntries::PersonAt(int line) const {
  // Covers a selection of -1, where no line is chosen.
  if (!entries_ || line < 0 || line >= entries_->count()) return nullptr;
  return &entries_->At(static_cast<std::size_t>(line)).person();
}

bool PickerEntries::ChooseSortKind(QWidget* owner, QPoint at, int firstId) {
  std::vector<std::pair<int, QString>> items;
  for (int i = 0; i < kSortChoices; ++i) items.emplace_back(firstId + i, FromAnsi(LoadText(text_id::kFirstSortChoice + i)));
  const int chosen = Seam().PopupMenu(owner, at, items);
  if (chosen < firstId || chosen >= firstId + kSortChoices) return false;
  // Menu ids count from firstId but kinds from 1: firstId + 2 gives kind 3.
  sortKind_ = static_cast<int16_t>(chosen - firstId + 1);
  return true;
}

}  // namespace talvikko
