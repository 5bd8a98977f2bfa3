/*
 * Gathers a box's text lines: display items in ascending order, then spouses in order of marriage.
 * NodeContent looks the person up by number at each call and passes it on to BoxContent with the
 * layout's flags.
 */
#include "trees/BoxContent.h"

#include <utility>

namespace talvikko {

std::vector<BoxLine> BoxContent(const Person& person, const TreeItemFlags& flags, const Database& db) {
  std::vector<BoxLine> lines;
  for (int item = 1; item < kSpouseItem; ++item) {
    if (!TreeFlag(flags, item)) continue;
    std::string text = ItemText(person, item, true);
    if (!text.empty()) lines.push_back({item, std::move(text)});
  }
  if (!TreeFlag(flags, kSpouseItem)) return lines;
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = FamilyByNumber(db, person.Marriage(m));
    if (family == nullptr) continue;
    // A spouse's line goes in even when its text is empty, unlike an item's, and so still takes a
    // row.
    if (const Person* spouse = LivePersonByNumber(db, person.IsMale() ? family->wife() : family->husband()))
      lines.push_back({kSpouseItem, ItemText(*spouse, kSpouseItem, true)});
  }
  return lines;
}

std::vector<BoxLine> NodeContent(const TreeNode& node, const TreeLayout& layout) {
  const Person* person = LivePersonByNumber(layout.db, node.person);
  if (person == nullptr) return {};
  return BoxContent(*person, layout.flags, layout.db);
}

}  // namespace talvikko
