#pragma once
// A cross-reference table of the import: the names of the records of one kind (INDI, FAM,
// note or source records) in file order, each name once, so that the k-th record with a name
// of its own makes record k. A record whose name was taken by an earlier one makes none.

#include <string_view>
#include <unordered_map>

namespace talvikko {

class CrossReferences {
 public:
  // The name must stay valid while the table is used (it points into the file's text). False,
  // adding nothing, for a name already there.
  bool Add(std::string_view name) {
    if (!first_.try_emplace(name, count_ + 1).second) return false;
    ++count_;
    return true;
  }

  // The 1-based number of the entry with exactly this name; 0 for none.
  int Find(std::string_view name) const {
    const auto it = first_.find(name);
    return it == first_.end() ? 0 : it->second;
  }

  int count() const { return count_; }

 private:
  std::unordered_map<std::string_view, int> first_;
  int count_ = 0;
};

}  // namespace talvikko
